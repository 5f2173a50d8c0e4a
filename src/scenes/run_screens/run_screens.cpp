/*
 * Calls the builders of the run's screens one after another, from the sticks to the pause menu.
 */
#include "scenes/run_screens/run_screens.h"

namespace brakkon {

void BuildRunScreens() {
  BuildSticks();
  BuildHud();
  BuildOffscreenIndicators();
  BuildAbilityPick();
  BuildAbilityUnlock();
  BuildStarterOffer();
  BuildGiftRoulette();
  BuildReviveOffer();
  BuildStageClear();
  BuildGameOver();
  BuildPause();
}

}  // namespace brakkon
