/*
 * Builds a tank's name key and fills its ability widgets.
 */
#include "screens/lobby/tank_facts.h"

#include "data/user_config.h"
#include "screens/ability_button_ui_controller.h"
#include "screens/panel_controller.h"

namespace brakkon {

// Keys count from one: the tank at index 0 has the key "tank_name1".
std::string TankNameKey(TankType tank) { return "tank_name" + std::to_string(ToIndex(tank) + 1); }

void ShowBuiltInAbilities(const BuiltInAbilityUI& abilityUI, TankType tank) {
  for (int i = 0; i < std::ssize(abilityUI); ++i) {
    const AbilityType ability = UserConfig::GetTankDefaultAbility(tank, i);
    // Count marks a place without an ability, so it must not reach SetIconSprite.
    SetShown(abilityUI[i], ability != AbilityType::Count);
    if (ability != AbilityType::Count) abilityUI[i]->SetIconSprite(ability);
  }
}

}  // namespace brakkon
