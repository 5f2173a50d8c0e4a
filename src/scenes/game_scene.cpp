#include "scenes/arsenal/armory.h"
#include "scenes/battle/battle.h"
#include "scenes/bosses/bosses.h"
#include "scenes/challenge_screens/challenge_screens.h"
#include "scenes/effects/effects.h"
#include "scenes/layers.h"
#include "scenes/lobby_screens/lobby.h"
#include "scenes/run_screens/run_screens.h"
#include "scenes/scenes.h"
#include "scenes/service_screens/service_screens.h"
#include "scenes/settings_screens/settings_screens.h"
#include "scenes/tanks/tanks.h"
#include "scenes/ui/shared_screens.h"
#include "scenes/world/world.h"

namespace brakkon {
namespace {

void BuildArena() {
  Layer::Connect();
  FxManager& fx = BuildFxManager();
  InGameManager& game = BuildInGameManager();
  EnemyManager& enemies = BuildEnemyManager();
  SetBattleEffects(fx);
  BuildWorld(game, fx);
  BuildBosses(enemies);
  BuildPickups();
  BuildArmory(fx);
  BuildTanks(game, fx);
}

}  // namespace

// Components wake, and then start, in the order in which they are made. So the effect registry comes first, since
// others make their objects from its templates, and the run driver has chosen the tank before any screen starts.
void BuildGameScene() {
  BuildArena();
  BuildSharedScreens();
  BuildRunScreens();
  BuildCurrencyShop();
  BuildGoldBoost();
  BuildOfflineEarnings();
  BuildRewardChests();
  BuildShowroom();
  BuildSubTankSlots();
  BuildTankUnlock();
  BuildResearch();
  BuildTalentInfo();
  BuildChallengeLobby();
  BuildChallengeResult();
  BuildSettings();
  BuildLanguagePicker();
  BuildHelpPages();
  BuildSupportPopup();
  BuildGameServicesScreens();
  BuildConsentPopups();
  BuildLobby();
}

}  // namespace brakkon
