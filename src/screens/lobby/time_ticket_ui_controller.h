#pragma once

#include "data/unlimit_int.h"
#include "screens/panel_controller.h"

namespace brakkon {

class LocalizationTextSetting;
class SpriteChangeController;
class Text;

// Shows what a gold pack is worth at the player's income, and sells it.
class TimeTicketUIController : public Screen<TimeTicketUIController> {
 public:
  void SetOnUI(int goldPurchaseIndex);

  Button* purchaseButton = nullptr;
  LocalizationTextSetting* titleText = nullptr;
  LocalizationTextSetting* infoText = nullptr;
  SpriteChangeController* packIcon = nullptr;
  Text* rewardText = nullptr;
  Text* gemCostText = nullptr;

 private:
  void BindButtons() override;
  // Its price decides both the click and the payment.
  int Price() const;
  void Purchase();

  int currentGoldPurchaseIndex = 0;
  UnlimitInt currentGoldReward;
};

}  // namespace brakkon
