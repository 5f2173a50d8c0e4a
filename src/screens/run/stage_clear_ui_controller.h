#pragma once

#include "screens/run/run_result_ui_controller.h"

namespace brakkon {

// The result of a won stage: counts its gold up, and after the extra gold wave also shows that wave's gold and gears.
class StageClearUIController : public RunResultUIController, public Singleton<StageClearUIController> {
 public:
  void Awake() override;

  // After the extra gold wave `stageIndex` is already the next stage. `multiply` is the gold boost's factor, and
  // `isX5` puts the x10 offer in place of the x5 one.
  void SetOnUI(bool isExtraMode, int stageIndex, UnlimitInt earnedGold, UnlimitInt extraModeGold, int gear,
               int multiply, bool isX5);

  Object* extraGoldModeReward = nullptr;
  Object* normalModeReward = nullptr;
  Text* clearText = nullptr;
  Text* goldText = nullptr;
  Text* extraModeGoldText = nullptr;
  Text* addedGoldText = nullptr;
  Object* gearUIObj = nullptr;
  Text* gearText = nullptr;
  Button* goldBonusX10_Button = nullptr;
  CanvasParticles* explosionFx = nullptr;
  CanvasParticles* confettiFx = nullptr;
  Object* normalModeBonusAnchor = nullptr;
  Object* extraGoldModeBonusAnchor = nullptr;
  AudioSource* goldBonus10X_Sfx = nullptr;

 private:
  void BindButtons() override;
  void OnClosing() override;
  void ShowGold(UnlimitInt earnedGold, UnlimitInt extraModeGold);
  Routine ClearSequence(bool isExtraMode, UnlimitInt earnedGold, UnlimitInt extraModeGold, int multiply, bool isX10);
};

}  // namespace brakkon
