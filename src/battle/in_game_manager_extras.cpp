// The extra gold wave that may follow a clear, and the gift box that a cube may drop.

#include "battle/enemy_manager.h"
#include "battle/in_game_gift_controller.h"
#include "battle/in_game_manager.h"
#include "data/constants.h"
#include "data/user_data.h"
#include "platform/core/random.h"
#include "screens/run/game_hud_controller.h"
#include "screens/run/stage_clear_ui_controller.h"

namespace brakkon {
namespace {

constexpr float kBannerDelay = 0.5f;
constexpr float kBannerTime = 1.5f;
// The clock also runs through the three seconds before the tank is let go.
constexpr float kExtraGoldWaveTime = Constants::extraGoldModeTime + 3;
constexpr float kAbsorbDelay = 1;
constexpr float kAbsorbTime = 3;

constexpr float kGiftChanceStep = 0.01f;

}  // namespace

// Each wait is followed by a check of the run id taken at the start, so a routine left over from
// an earlier run stops before it touches the HUD of a new one. The wave itself begins in the
// callback given to OpenAbilityPick.
Routine InGameManager::ExtraGoldModeStart() {
  const RunId id = run;
  co_await Seconds(kBannerDelay);
  if (!IsCurrent(id)) co_return;
  GameHudController::Instance->SetOnExtraGoldUI();

  co_await Seconds(kBannerTime);
  if (!IsCurrent(id)) co_return;
  GameHudController::Instance->CloseUI();
  OpenAbilityPick([this] {
    ExtraGoldWaveTime = kExtraGoldWaveTime;
    IsExtraGoldWave = true;
    extraWaveGold = UnlimitInt::Zero;
    extraGear = 0;
  });
  HoldTank();
}

// Counts units, not gold. FinishExtraGoldMode prices them through TotalGold.
void InGameManager::AddExtraGold() { extraWaveGold += 1; }

void InGameManager::AddExtraGear() { ++extraGear; }

void InGameManager::RunExtraGoldClock() {
  ExtraGoldWaveTime -= Time::Delta();
  GameHudController::Instance->SetExtraGoldRemainTimeUI(ExtraGoldWaveTime, false);
  // The clock starts at 33, which is 30 plus 3, and ends the wave in the first frame that takes it
  // below zero.
  if (ExtraGoldWaveTime < 0) FinishExtraGoldMode();
}

void InGameManager::FinishExtraGoldMode() {
  phase = RunPhase::BetweenWaves;
  GameHudController::Instance->CloseUI();
  EnemyManager::Instance->ExtraBossClear();
  EnemyManager::Instance->EnemyReset();
  IsExtraGoldWave = false;

  // The clear has raised the stage and paid the run's own gold already.
  UserData& user = *UserData::Instance;
  // SettleStageClear has added one to currentStage, so a clear of stage 4 leaves 5 here and the
  // extra units are still priced for stage 4.
  const int clearedStage = user.currentStage - 1;
  const UnlimitInt extraGold = TotalGold(clearedStage, extraWaveGold);
  // The multiplier goes only into the credit. extraGold stays unmultiplied, because the result
  // screen is given the multiplier separately.
  user.unlimitGold += extraGold * GoldMultiplier();
  user.gear += extraGear;
  UserData::SaveData();
  StartRoutine(ShowExtraGoldResult(TotalGold(clearedStage, EarnedGold), extraGold));
}

Routine InGameManager::ShowExtraGoldResult(UnlimitInt runGold, UnlimitInt extraGold) {
  const RunId id = run;
  co_await Seconds(kAbsorbDelay);
  if (!IsCurrent(id)) co_return;
  EnemyManager::Instance->AbsorbExtraBossGold();

  co_await Seconds(kAbsorbTime);
  if (!IsCurrent(id)) co_return;
  StageClearUIController::Instance->SetOnUI(true, UserData::Instance->currentStage, runGold, extraGold, extraGear,
                                            GoldMultiplier(), true);
}

void InGameManager::ResetExtraGoldWave() {
  IsExtraGoldWave = false;
  ExtraGoldWaveTime = -1;
  extraWaveGold = UnlimitInt::Zero;
  extraGear = 0;
}

void InGameManager::ResetGiftRoll() {
  isInGameGift = false;
  // The + 1 makes the last gift wave a possible draw, as Range leaves out its upper bound.
  giftWaveIndex = Random().Range(Constants::inGameGiftStartWave, Constants::inGameGiftEndWave + 1);
  giftPercent = 0;
}

// Offers at most one gift box until ResetGiftRoll. The first try rolls with chance 0 and each miss
// adds 0.01, so the eleventh rolls with 0.1. If giftWaveIndex is 5, only waves 5 to 7 can drop the
// box.
void InGameManager::ProcessInGameGift(Vec3 pos) {
  if (!IsRunOn() || isInGameGift || StageIndex < Constants::inGameGiftStartStage) return;
  if (WaveIndex < giftWaveIndex || WaveIndex > Constants::inGameGiftEndWave) return;
  if (Random().Chance(giftPercent)) {
    isInGameGift = true;
    InGameGiftController::Instance->SetOnGiftBox(pos);
  } else {
    giftPercent += kGiftChanceStep;
  }
}

}  // namespace brakkon
