/*
 * Shows the result of a lost run: SetOnUI fills in the fixed texts, then starts a routine that
 * reveals the gold step by step and brings in the buttons last. The boosted total is handed to
 * OpenResult before the routine starts, so the routine only changes what is seen.
 */
#include "screens/run/game_over_ui_controller.h"

#include "data/user_data.h"
#include "platform/core/platform.h"
#include "platform/core/tween.h"
#include "platform/online/analytics.h"
#include "platform/ui/canvas_particles.h"
#include "platform/ui/text.h"
#include "screens/run/run_labels.h"

namespace brakkon {
namespace {

constexpr float kCoinFlightTime = 0.15f;
constexpr int kLastLoggedStage = 9;

// Zero stands for no game over yet, so just the first one with a nonzero stage index gets past the
// check. Stage 1 logs both stage and wave, stage 4 the stage alone, and stage 12 nothing, though
// it is still recorded.
void NoteFirstGameOver(int stageIndex, int waveIndex) {
  int& firstStage = UserData::Instance->firstGameOverStageIndex;
  if (firstStage != 0) return;
  firstStage = stageIndex;
  Analytics& analytics = *Outside().analytics;
  if (stageIndex <= kLastLoggedStage) analytics.LogEvent("first_gameover", "stage_index", std::to_string(stageIndex));
  if (stageIndex == 1) analytics.LogEvent("first_gameover", "wave_index", std::to_string(waveIndex));
}

}  // namespace

void GameOverUIController::Awake() {
  PanelController::Awake();
  BecomeInstance();
}

void GameOverUIController::SetOnUI(int stageIndex, int waveIndex, int eliminate, UnlimitInt earnedGold, int multiply,
                                   bool /*isX5*/) {
  OpenResult(earnedGold * multiply, "gameover_double");
  stageText->text = StageTitle(stageIndex);
  waveText->text = WaveTitle(waveIndex, /*isChallengeMode=*/false);
  eliminateCountText->text = std::to_string(eliminate);
  goldText->text = UnlimitInt::Zero.StrValue();
  sequence = StartRoutine(GameOverSequence(earnedGold, multiply));
  NoteFirstGameOver(stageIndex, waveIndex);
}

Routine GameOverUIController::GameOverSequence(UnlimitInt earnedGold, int multiply) {
  goldGetFx->StopAndClear();
  goldGetFx->Owner().SetLocalPosition(goldGetFxStartAnchor->LocalPosition());
  co_await Seconds(kBeat);
  goldGetFx->Play();
  Tween(goldGetFx->Owner()).MoveLocal(goldPopFx->Owner().LocalPosition(), {.duration = kCoinFlightTime});
  co_await Seconds(kCoinFlightTime);
  goldPopFx->Play();
  // The unboosted gold comes first; a factor of 2 or more then raises it to the total, while a
  // factor of 1 skips that step and its wait.
  goldText->text = earnedGold.StrValue();
  co_await Seconds(kBeat);

  if (multiply >= 2) {
    ShowBoost(multiply);
    PopGold(goldText, earnedGold * multiply);
    co_await Seconds(kBeat);
  }
  SetShown(goldBonusX5_Button, true);
  SetShown(closeButton, true);
}

}  // namespace brakkon
