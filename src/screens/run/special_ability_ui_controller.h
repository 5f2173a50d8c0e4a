#pragma once

#include "data/game_types.h"
#include "screens/panel_controller.h"

namespace brakkon {

class AbilityButtonUIController;

// After a lost run, offers one strong ability to start the next with, for a rewarded ad.
class SpecialAbilityUIController : public Screen<SpecialAbilityUIController> {
 public:
  // With nothing left to offer it stays closed and runs `onClose` at once.
  void SetOnUI(Action onClose);

  AbilityType abilityType = AbilityType::Count;

  // It shows the description too.
  AbilityButtonUIController* abilityIcon = nullptr;
  Button* adButton = nullptr;

 private:
  void BindButtons() override;
  void OnClosing() override;

  bool isAdView = false;
};

}  // namespace brakkon
