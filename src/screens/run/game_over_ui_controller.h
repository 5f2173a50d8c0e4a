#pragma once

#include "screens/run/run_result_ui_controller.h"

namespace brakkon {

// The result of a lost run: how far it got, and the gold that its kills have earned.
class GameOverUIController : public RunResultUIController, public Singleton<GameOverUIController> {
 public:
  void Awake() override;

  // `multiply` is the gold boost's factor. A lost run never offers more than x5, whatever `isX5` says.
  void SetOnUI(int stageIndex, int waveIndex, int eliminate, UnlimitInt earnedGold, int multiply, bool isX5 = false);

  Text* stageText = nullptr;
  Text* waveText = nullptr;
  Text* eliminateCountText = nullptr;
  Text* goldText = nullptr;
  // Coins fly from the anchor, by the kills, to the gold, where they burst.
  Object* goldGetFxStartAnchor = nullptr;
  CanvasParticles* goldGetFx = nullptr;
  CanvasParticles* goldPopFx = nullptr;

 private:
  Routine GameOverSequence(UnlimitInt earnedGold, int multiply);
};

}  // namespace brakkon
