#include "scenes/lobby_screens/lobby.h"
#include "scenes/run_screens/run_screens.h"
#include "scenes/scenes.h"
#include "scenes/ui/shared_screens.h"

namespace brakkon {

void BuildGameScene() {
  BuildSharedScreens();
  BuildRunScreens();
  BuildCurrencyShop();
  BuildGoldBoost();
  BuildOfflineEarnings();
  BuildRewardChests();
  BuildLobby();
}

}  // namespace brakkon
