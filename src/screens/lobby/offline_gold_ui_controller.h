#pragma once

#include "data/unlimit_int.h"
#include "screens/panel_controller.h"

namespace brakkon {

class FillBar;
class Text;

// Pays for the time that the player was away, and offers to triple it for a rewarded ad.
class OfflineGoldUIController : public Screen<OfflineGoldUIController> {
 public:
  // A short absence pays nothing: only the callback runs.
  void SetOnUI(int seconds, Action closeCallback = {});

  Text* goldText = nullptr;
  Text* timeText = nullptr;
  FillBar* timeGaugeFgImage = nullptr;
  Button* okButton = nullptr;
  Button* adButton = nullptr;

 private:
  void BindButtons() override;
  void OnClosing() override;
  void TakeBonus();

  UnlimitInt earnedGold;
  bool isAdView = false;
};

}  // namespace brakkon
