#pragma once

#include <array>
#include <vector>

#include "data/game_types.h"
#include "screens/panel_controller.h"
#include "screens/run/run_labels.h"

namespace brakkon {

class AbilityButtonUIController;
class Widget;

// The pick before each wave: up to three abilities that the tank does not own, of which the player must take one.
class AbilitySelectUIController : public Screen<AbilitySelectUIController> {
 public:
  static constexpr int kOfferCount = 3;

  // `waveIndex` is the wave about to be played.
  void SetOnUI(int stageIndex, int waveIndex, bool isChallengeMode, Action closeCallback);
  void BackButtonEvent() override { PushBackHandler(); }

  // What is on offer: at least one.
  std::vector<AbilityType> abilities;

  RunLabels labels;
  Text* extraGoldModeText = nullptr;
  std::array<AbilityButtonUIController*, kOfferCount> abilityButton{};
  LocalizationTextSetting* abilityInfoText = nullptr;
  Widget* selectedImage = nullptr;
  Button* selectButton = nullptr;

 private:
  void BindButtons() override;
  void DrawOffers(int stageIndex, int waveIndex);
  void Select(int slot);
  void Confirm();

  int selectedIndex = 0;
};

}  // namespace brakkon
