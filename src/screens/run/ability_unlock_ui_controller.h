#pragma once

#include "data/constants.h"
#include "screens/panel_controller.h"

namespace brakkon {

class AudioSource;
class CanvasParticles;
class LocalizationTextSetting;
class SpriteChangeController;

// Presents, one after the other, the three abilities that a cleared stage has added to the picks.
class AbilityUnlockUIController : public Screen<AbilityUnlockUIController> {
 public:
  // `stageIndex` is one of Constants::abilityUnlockStage.
  void SetOnUI(int stageIndex);

  CanvasParticles* unlockFx = nullptr;
  SpriteChangeController* abilityIconImage = nullptr;
  LocalizationTextSetting* abilityNameText = nullptr;
  LocalizationTextSetting* abilityInfoText = nullptr;
  Button* okButton = nullptr;
  AudioSource* unlockSfx = nullptr;

 private:
  void BindButtons() override;
  void OnClosing() override;
  void ShowCurrent();
  Routine AbilityUnlockCoroutine(AbilityType ability);

  Constants::AbilitySet unlocked{};
  size_t currentIndex = 0;
  RoutineId display;
};

}  // namespace brakkon
