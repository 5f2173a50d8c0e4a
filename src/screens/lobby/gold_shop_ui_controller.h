#pragma once

#include <array>
#include <vector>

#include "screens/panel_controller.h"

namespace brakkon {

class LocalizationTextSetting;
class ScrollView;
class Text;
class Widget;

// The currency shop: a row of cards that sell hours of income for gems, and give free gems once a day.
class GoldShopUIController : public Screen<GoldShopUIController> {
 public:
  static constexpr int kFreeGems = 30;
  // The room to the left of the first card's centre, and to the right of the last one's.
  static constexpr float kCardMargin = 200;

  struct GoldPack {
    Button* goldPurchaseButton = nullptr;
    Button* goldPurchaseInfoButton = nullptr;
    Text* goldPriceText = nullptr;
    LocalizationTextSetting* goldRewardText = nullptr;
    LocalizationTextSetting* goldRewardInfoText = nullptr;
  };

  // Scrolls to the gold packs, or else to the gems.
  void SetOnUI(bool isGold);
  void RefreshRemainFreeGemAdTime();
  void RefreshScrollUI(bool isGold);

  void Awake() override;
  void Update() override;

  ScrollView* scrollRect = nullptr;
  std::vector<Widget*> shopItems;
  std::array<GoldPack, 3> goldPacks;
  Button* gemPurchaseButton = nullptr;
  Text* gemRewardText = nullptr;
  // Plays for as long as it is active.
  Object* adActiveAnimation = nullptr;
  Object* notYetAdTimeUI = nullptr;
  Text* adTimeText = nullptr;

 private:
  void BindButtons() override;
  void TakeFreeGems();

  float elapsedCheckTime = 0;
};

}  // namespace brakkon
