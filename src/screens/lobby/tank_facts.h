#pragma once

#include <array>
#include <string>

#include "data/game_types.h"

// What the screens that present a tank say about it.
namespace brakkon {

class AbilityButtonUIController;

using BuiltInAbilityUI = std::array<AbilityButtonUIController*, 2>;

std::string TankNameKey(TankType tank);
// Hides the widgets for which the tank has no ability.
void ShowBuiltInAbilities(const BuiltInAbilityUI& abilityUI, TankType tank);

}  // namespace brakkon
