#pragma once

#include "data/game_types.h"
#include "screens/panel_controller.h"

namespace brakkon {

class AudioSource;
class CanvasParticles;
class LocalizationTextSetting;
class Text;

// The end of a challenge run: the gears that a clear has paid, or a failure with a free retry.
class SpecialModeResultUIController : public Screen<SpecialModeResultUIController> {
 public:
  void SetOnUI(ModeLevel level, bool isClear);
  // Leaves for the lobby.
  void BackButtonEvent() override;

  LocalizationTextSetting* levelText = nullptr;
  Object* clearUI = nullptr;
  Text* rewardText = nullptr;
  Button* okButton = nullptr;
  CanvasParticles* confettiFx = nullptr;
  AudioSource* clearSfx = nullptr;
  Object* failedUI = nullptr;
  Button* failedOkButton = nullptr;
  Button* retryButton = nullptr;
  AudioSource* failedSfx = nullptr;

 private:
  void BindButtons() override;
  void OnClosing() override;
  void Retry();
};

}  // namespace brakkon
