#pragma once

#include <array>
#include <vector>

#include "data/game_types.h"
#include "platform/core/color.h"
#include "screens/panel_controller.h"

namespace brakkon {

class CanvasParticles;
class SlotMachineRoll;
class Text;

// Research: gears pay for a roll that raises one random talent by a level. A roll goes on, and is granted, when the
// screen is closed.
class TechnologyUpgradeUIController : public Screen<TechnologyUpgradeUIController> {
 public:
  // Of the next roll, in gears.
  static int Price();
  // Those that can still be raised.
  static std::vector<TalentType> OpenTalents();

  void SetOnUI();
  void RefreshUI();

  // They have the same parent as the roll's highlight and `grantFx`.
  PerTalent<Button*> talentButton{};
  PerTalent<Text*> levelText{};
  // Below the maximum, and at it.
  std::array<Color, 2> levelTextColor{};
  SlotMachineRoll* roll = nullptr;
  CanvasParticles* grantFx = nullptr;
  // One of these four is shown.
  Button* upgradeButton = nullptr;
  Button* notEnoughButton = nullptr;
  Object* rollingUI = nullptr;
  Object* completeUI = nullptr;
  std::array<Text*, 2> requiredGearText{};

 private:
  void BindButtons() override;
  void StartRoll();
  void Grant(TalentType talent);
  Vec2 PlaceOf(TalentType talent) const;
};

}  // namespace brakkon
