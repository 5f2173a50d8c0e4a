#pragma once

#include "data/game_types.h"
#include "screens/panel_controller.h"

namespace brakkon {

class AudioSource;
class CanvasParticles;
class LocalizationTextSetting;
class SpriteChangeController;

// Presents the tank that a cleared stage has unlocked.
class TankUnlockUIController : public Screen<TankUnlockUIController> {
 public:
  void SetOnUI(TankType tankType);

  // By tank type.
  SpriteChangeController* tankIcon = nullptr;
  LocalizationTextSetting* nameText = nullptr;
  CanvasParticles* unlockFx = nullptr;
  AudioSource* unlockSfx = nullptr;
  Button* okButton = nullptr;

 private:
  void BindButtons() override;
  void OnClosing() override;
};

}  // namespace brakkon
