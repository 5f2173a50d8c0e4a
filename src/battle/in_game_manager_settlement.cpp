// How a run is won or lost, and paid. Every credit is saved before a screen can be closed.

#include "arsenal/tank_controller.h"
#include "battle/in_game_manager.h"
#include "data/constants.h"
#include "data/user_config.h"
#include "data/user_data.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/platform.h"
#include "platform/core/random.h"
#include "platform/online/analytics.h"
#include "platform/storage/settings.h"
#include "screens/challenge/special_mode_result_ui_controller.h"
#include "screens/gold_and_gem_ui_controller.h"
#include "screens/lobby/main_ui_controller.h"
#include "screens/run/emergency_repair_ui_controller.h"
#include "screens/run/game_hud_controller.h"
#include "screens/run/game_over_ui_controller.h"
#include "screens/run/stage_clear_ui_controller.h"
#include "services/mobile_social_platform_manager.h"

namespace brakkon {
namespace {

constexpr int kLastLoggedStage = 10;
// A normal run lost with a WaveIndex below this goes straight to the game over screen. Challenges
// have no such limit.
constexpr int kFirstReviveWave = 6;
// Its clear always leads into the extra gold wave; later clears may.
constexpr int kFirstExtraGoldStage = 4;
constexpr float kExtraGoldChance = 0.2f;

void LogChallengeEvent(ModeLevel level, std::string_view outcome) {
  Outside().analytics->LogEvent(fmt::format("challenge_{}_{}", ModeLevelName(level), outcome));
}

void ReportStage(int stage) {
  MobileSocialPlatformManager& social = MobileSocialPlatformManager::Instance();
  if (!social.IsAuthenticated()) return;
  social.ReportScore(stage, Outside().settings->stageLeaderboardId,
                     [](bool success) { Log("Report Score : {}", success ? "True" : "False"); });
}

// OnClose is emptied before CloseUI, so that this close has no callback left to run.
void DismissReviveOffer() {
  EmergencyRepairUIController& offer = *EmergencyRepairUIController::Instance;
  offer.OnClose = nullptr;
  offer.CloseUI(EmergencyRepairUIController::RepairType::None);
}

}  // namespace

void InGameManager::LogStageEvent(int stage, std::string_view outcome) {
  if (stage <= kLastLoggedStage) Outside().analytics->LogEvent(fmt::format("stage_{}_{}", stage, outcome));
}

// Scales the units by the player's gold upgrade, then prices them for the stage. The bonus of
// GoldMultiplier is left out, and callers that credit gold apply it themselves.
UnlimitInt InGameManager::TotalGold(int stage, UnlimitInt units) {
  const UserConfig& config = *UserConfig::Instance;
  const int goldLevel = UserData::Instance->upgradeLevel[UpgradeType::Gold];
  return config.GetTotalGold(stage, units * config.GetGoldMultiplay(goldLevel));
}

// The bonuses do not stack: with both active the result is 3, not 6.
int InGameManager::GoldMultiplier() const {
  if (IsTripleBonus) return 3;
  return IsDoubleBonus ? 2 : 1;
}

// Takes the run's whole total, not an increase, and pays only what creditedGold does not cover
// yet. A defeat at 100 pays 100, and a clear after a revive at 150 pays 50 more. A repeated or
// smaller total pays nothing.
void InGameManager::CreditRunGold(UnlimitInt runGold) {
  const UnlimitInt due = runGold * GoldMultiplier();
  if (due <= creditedGold) return;
  UserData::Instance->unlimitGold += due - creditedGold;
  creditedGold = due;
}

// The order matters here. Price, log, extra wave roll and unlocks all need the number of the stage
// just cleared, so currentStage is raised after them and before the save.
void InGameManager::SettleStageClear() {
  isSettled = true;
  UserData& user = *UserData::Instance;
  const UnlimitInt runGold = TotalGold(user.currentStage, EarnedGold);
  LogStageEvent(user.currentStage, "clear");

  if (RollExtraGoldWave()) {
    UserData::SetIsFirstGoldMode(true);
    StartRoutine(ExtraGoldModeStart());
  } else {
    GameHudController::Instance->CloseUI();
    StageClearUIController::Instance->SetOnUI(false, user.currentStage, runGold, UnlimitInt::Zero, 0, GoldMultiplier(),
                                              false);
  }
  DismissReviveOffer();
  // Cleared only after RollExtraGoldWave has read it, since a loss before this clear guarantees
  // the extra wave from stage 5 on.
  isGameOverPrevPlay = false;

  UnlockStageRewards();
  CreditRunGold(runGold);
  ++user.currentStage;
  UserData::SaveData();
  ReportStage(user.currentStage);
}

// Stages 1 to 3 never give the wave and stage 4 always does. From stage 5 on it is certain after a
// lost run or while the player has not had one yet, and otherwise has a chance of 0.2.
bool InGameManager::RollExtraGoldWave() const {
  const int stage = UserData::Instance->currentStage;
  if (stage <= kFirstExtraGoldStage) return stage == kFirstExtraGoldStage;
  return isGameOverPrevPlay || Random().Chance(kExtraGoldChance) || !UserData::GetIsFirstGoldMode();
}

// Must run before currentStage is raised, because it matches the cleared stage exactly: clearing
// stage 5 sets ability flag 1, and clearing stage 6 sets none. A tank already owned is skipped, so
// it raises no second notice. The flags stay set until AnnounceUnlocks takes them.
void InGameManager::UnlockStageRewards() {
  UserData& user = *UserData::Instance;
  for (size_t i = 0; i < IsTankStageUnlock.size(); ++i) {
    const TankType tank = Constants::stageUnlockTank[i];
    if (user.currentStage != Constants::tankUnlockCost[tank] || user.isTankUnlocked[tank]) continue;
    user.isTankUnlocked[tank] = true;
    IsTankStageUnlock[i] = true;
  }
  for (size_t i = 0; i < IsAbilityUnlock.size(); ++i) {
    if (user.currentStage == Constants::abilityUnlockStage[i]) IsAbilityUnlock[i] = true;
  }
}

// Pays gears only; gold and currentStage stay as they are. SpecialModeLevel is still needed for
// the reward, the result and the log after IsSpecialMode is switched off.
void InGameManager::SettleChallengeClear() {
  isSettled = true;
  IsSpecialMode = false;
  UserData& user = *UserData::Instance;
  user.gear += UserConfig::Instance->challengeModeReward[SpecialModeLevel];
  ++user.specialModeClearCount;
  UserData::SetIsSpecialModeClear(SpecialModeLevel, true);
  GoldAndGemUIController::Instance->SetGearUI(user.gear);
  MainUIController::Instance->RefreshTechnologyNotiUI();
  UserData::SaveData();

  // An open HUD would go on draining a paid boost under the result.
  GameHudController::Instance->CloseUI();
  SpecialModeResultUIController::Instance->SetOnUI(SpecialModeLevel, true);
  LogChallengeEvent(SpecialModeLevel, "clear");
}

// Does nothing once the run is settled, so a tank that dies after the clear cannot turn it into a
// loss. A challenge pays nothing here, while a normal run is paid at once and a later settlement
// adds only the difference.
void InGameManager::ProcessGameOver() {
  if (!IsRunOn() || isSettled || !TankController::Instance->IsDie) return;
  GameHudController::Instance->CloseUI();
  if (IsSpecialMode) {
    OfferReviveOr([this] { ShowChallengeFailure(); });
    return;
  }

  // Paid before the offer, which may never be answered.
  const UnlimitInt runGold = TotalGold(UserData::Instance->currentStage, EarnedGold);
  CreditRunGold(runGold);
  UserData::SaveData();
  if (WaveIndex < kFirstReviveWave) {
    ShowGameOver(runGold);
  } else {
    OfferReviveOr([this, runGold] { ShowGameOver(runGold); });
  }
}

// The exchange returns the old flag and sets it in one step. The first defeat therefore makes the
// offer, and a further one while the flag is set calls lose directly.
void InGameManager::OfferReviveOr(Action lose) {
  if (std::exchange(isEmergencyRepair, true)) {
    lose();
  } else {
    EmergencyRepairUIController::Instance->SetOnUI(InThisRun(std::move(lose)));
  }
}

// The exchange lets only the first settlement through, so a late answer to the revive offer cannot
// show a second result or undo a clear.
void InGameManager::ShowGameOver(UnlimitInt runGold) {
  if (std::exchange(isSettled, true)) return;
  const int stage = UserData::Instance->currentStage;
  GameOverUIController::Instance->SetOnUI(stage, WaveIndex, EliminateCount, runGold, GoldMultiplier(), false);
  isGameOverPrevPlay = true;
  LogStageEvent(stage, "fail");
}

void InGameManager::ShowChallengeFailure() {
  if (std::exchange(isSettled, true)) return;
  IsSpecialMode = false;
  SpecialModeResultUIController::Instance->SetOnUI(SpecialModeLevel, false);
  LogChallengeEvent(SpecialModeLevel, "fail");
}

}  // namespace brakkon
