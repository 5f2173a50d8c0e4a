#pragma once

#include <vector>

#include "data/game_types.h"
#include "screens/panel_controller.h"
#include "screens/run/run_labels.h"

namespace brakkon {

class AbilityButtonUIController;
class Widget;

// Stops the run and shows where it stands and which abilities it has gathered. Its exit abandons the run.
class PauseUIController : public Screen<PauseUIController> {
 public:
  void SetOnUI(int stageIndex, int waveIndex, bool isChallengeMode, int eliminateCount);
  void CloseUI() override;

  // Heal and repeats are left out.
  void AddAbility(AbilityType ability);
  void ClearAbility() { abilityList.clear(); }
  void RefreshAbilityUI();

  // In the order in which they were gained.
  std::vector<AbilityType> abilityList;

  RunLabels labels;
  Text* eliminatedCountText = nullptr;
  Button* resumeButton = nullptr;
  Button* exitButton = nullptr;
  // Siblings of the highlight; there may be fewer than abilities.
  std::vector<AbilityButtonUIController*> abilityIconButton;
  Widget* selectedImage = nullptr;
  LocalizationTextSetting* nameText = nullptr;
  LocalizationTextSetting* infoText = nullptr;

 private:
  void BindButtons() override;
  void Describe(const AbilityButtonUIController& icon);
};

}  // namespace brakkon
