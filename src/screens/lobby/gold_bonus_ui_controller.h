#pragma once

#include <array>

#include "screens/panel_controller.h"

namespace brakkon {

class LocalizationTextSetting;

// Offers the two boosts of a run's gold: x2 for a rewarded ad, and a longer x3 for gems.
class GoldBonusUIController : public Screen<GoldBonusUIController> {
 public:
  void SetOnUI();

  void Update() override;

  Button* adButton = nullptr;
  Button* buyButton = nullptr;
  // The x2 offer first.
  std::array<LocalizationTextSetting*, 2> timeText{};
  std::array<LocalizationTextSetting*, 2> rewardText{};
  // Plays for as long as it is active.
  Object* adButtonAni = nullptr;
  // Covers the x2 offer while a boost runs.
  Object* lockedUI = nullptr;

 private:
  void BindButtons() override;
  void RefreshLock();
  void TakeDouble();
  void BuyTriple();

  float elapsedCheckTime = 0;
};

}  // namespace brakkon
