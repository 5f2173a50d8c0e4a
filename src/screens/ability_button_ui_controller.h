#pragma once

#include <string>

#include "data/game_types.h"
#include "platform/core/component.h"

namespace brakkon {

class LocalizationTextSetting;
class SpriteChangeController;

// The keys of an ability's name and description.
std::string AbilityNameKey(AbilityType ability);
std::string AbilityInfoKey(AbilityType ability);

// Shows one ability wherever one appears: its icon, its name in the colour of its grade, and more where there is room.
class AbilityButtonUIController : public Component {
 public:
  void Awake() override;

  void SetIconSprite(brakkon::AbilityType abilityType);
  // Runs when the button on the same object is pressed, after its click.
  void SetOnClick(Action action) { onClick = std::move(action); }

  brakkon::AbilityType AbilityType = brakkon::AbilityType::Count;

  SpriteChangeController* iconSprite = nullptr;
  LocalizationTextSetting* nameText = nullptr;
  // These two may be absent.
  LocalizationTextSetting* infoText = nullptr;
  LocalizationTextSetting* gradeText = nullptr;

 private:
  Action onClick;
};

}  // namespace brakkon
