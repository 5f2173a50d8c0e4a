#pragma once

#include "data/game_types.h"

// The day's challenge, which is kept in the preferences: the levels cleared, and the abilities that a run starts with.
namespace brakkon::DailyChallenge {

inline constexpr int kAbilityCount = 6;

bool IsLevelOpen(ModeLevel level);
// After local midnight, makes every level free again and draws new abilities.
void TurnDayIfDue();
// Draws a set that starts differently from the present one, and saves.
void DrawAbilities();
// Gives the armed tank the first of the day's abilities and starts the run.
void StartRun(ModeLevel level, int abilityCount);

}  // namespace brakkon::DailyChallenge
