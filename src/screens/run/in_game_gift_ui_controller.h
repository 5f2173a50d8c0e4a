#pragma once

#include <vector>

#include "data/game_types.h"
#include "screens/panel_controller.h"

namespace brakkon {

class CanvasParticles;
class LocalizationTextSetting;
class SlotMachineRoll;
class SpriteChangeController;
class Widget;

// The roulette that a collected gift box opens at the end of its wave: eight prizes in a shuffled row, spun for a
// rewarded ad. The prize is drawn by weight first, and the spin is arranged to stop on it.
class InGameGiftUIController : public Screen<InGameGiftUIController> {
 public:
  enum class RewardType { GemX3, GemX5, GemX10, Gold5Min, Gold10Min, Gold30Min, Heal, RandomSkill, Count };

  static constexpr float kSlotSpacing = 150;

  // Without `includeHeal` the heal slot offers a second ability. The callback runs however the screen closes.
  void SetOnUI(int stageIndex, bool includeHeal, Action closeCallback);

  // What the skill slot and the heal slot offer.
  AbilityType ability = AbilityType::Count;
  AbilityType healAbility = AbilityType::Count;

  EnumArray<RewardType, Widget*> giftRectTransform{};
  EnumArray<RewardType, LocalizationTextSetting*> rewardText{};
  SpriteChangeController* healIconImage = nullptr;
  SpriteChangeController* skillIconImage = nullptr;
  SlotMachineRoll* roll = nullptr;
  CanvasParticles* prizeFx = nullptr;
  Button* rewardButton = nullptr;

 private:
  void BindButtons() override;
  void Shuffle();
  void ShowButtons(bool isShown);
  void ProcessRandomSelect();
  Action Prize(RewardType rewardType) const;

  // From left to right.
  std::vector<RewardType> rewardTypeList;
};

}  // namespace brakkon
