#pragma once

#include <string>

#include "data/unlimit_int.h"
#include "screens/panel_controller.h"

namespace brakkon {

class Animator;
class AudioSource;
class CanvasParticles;
class Text;

// What the stage-clear and game-over screens share. The run's gold is credited before either opens; they show it and
// its boost, offer to multiply it for a rewarded ad, and end the run when they close.
class RunResultUIController : public PanelController {
 public:
  // The clip of bonusFxAni.
  static constexpr char kBoostClip[] = "BoostPop";

  // A result ends its run once, whoever asks.
  void CloseUI() override;

  Button* goldBonusX5_Button = nullptr;
  Animator* bonusFxAni = nullptr;
  Object* bonus2x = nullptr;
  Object* bonus3x = nullptr;
  AudioSource* goldBonusSfx = nullptr;
  // Played as the screen opens.
  AudioSource* openSfx = nullptr;

 protected:
  // Between two steps of the presentation.
  static constexpr float kBeat = 0.5f;

  // Opens with the boost and the buttons hidden. `closeEvent` is logged at the close.
  void OpenResult(UnlimitInt gold, std::string closeEvent);
  void BindButtons() override;
  void OnClosing() override;

  // Makes the button pay what brings the gold up to `times` its amount.
  void BindGoldBonus(Button* button, int times);
  void ShowBoost(int multiply);
  static void PopGold(Text* text, UnlimitInt boostedGold);

  // The presentation; it ends with the screen.
  RoutineId sequence;

 private:
  UnlimitInt earnedGameGold;
  std::string analyticsEvent;
  bool isAdView = false;
};

}  // namespace brakkon
