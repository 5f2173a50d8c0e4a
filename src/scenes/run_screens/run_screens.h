/*
 * Declares the builders of a run's screens, which take and return nothing, so callers need no
 * controller types.
 */
#pragma once

namespace brakkon {

void BuildSticks();
void BuildHud();
void BuildOffscreenIndicators();
void BuildAbilityPick();
void BuildAbilityUnlock();
void BuildStarterOffer();
void BuildGiftRoulette();
void BuildReviveOffer();
void BuildStageClear();
void BuildGameOver();
void BuildPause();

// All of the above.
void BuildRunScreens();

}  // namespace brakkon
