#pragma once

#include <array>

#include "data/game_types.h"
#include "screens/panel_controller.h"

namespace brakkon {

class AbilityButtonUIController;
class LocalizationTextSetting;
class SpriteChangeController;

// Explains what a talent does at the player's level in it, with the abilities or the tank that it concerns.
class TalentInfoUIController : public Screen<TalentInfoUIController> {
 public:
  void SetOnUI(TalentType talentType);

  LocalizationTextSetting* titleText = nullptr;
  SpriteChangeController* talentIcon = nullptr;
  // One of the three layouts is shown: a text alone, a text with abilities, or a tank.
  LocalizationTextSetting* singleSynergyInfoText = nullptr;
  Object* multiSynergyAnchor = nullptr;
  LocalizationTextSetting* multiSynergyInfoText = nullptr;
  std::array<AbilityButtonUIController*, 3> abilityUI{};
  Object* tankUI = nullptr;
  Button* okButton = nullptr;

 private:
  void BindButtons() override;
};

}  // namespace brakkon
