/*
 * Presents a won stage as a timed sequence. SetOnUI opens the shared result with the full boosted
 * gold, fills the fixed texts and then starts ClearSequence, which counts the gold up, pops it to
 * the boosted amount, shows the gears and at last reveals the buttons. The sequence only changes
 * what is shown; the gold that an ad multiplies was set before it began.
 */
#include "screens/run/stage_clear_ui_controller.h"

#include "data/localization_parsing_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/animator.h"
#include "platform/core/tween.h"
#include "platform/ui/canvas_particles.h"
#include "platform/ui/text.h"

namespace brakkon {
namespace {

constexpr float kCountTime = 1;
constexpr float kGearPopTime = 0.2f;
constexpr float kGearStay = 0.8f;

}  // namespace

void StageClearUIController::Awake() {
  PanelController::Awake();
  BecomeInstance();
}

void StageClearUIController::BindButtons() {
  RunResultUIController::BindButtons();
  BindGoldBonus(goldBonusX10_Button, 10);
}

void StageClearUIController::SetOnUI(bool isExtraMode, int stageIndex, UnlimitInt earnedGold, UnlimitInt extraModeGold,
                                     int gear, int multiply, bool isX5) {
  // The ad offers multiply this boosted sum: 100 and 20 gold with a boost of 2 store 240.
  OpenResult((earnedGold + extraModeGold) * multiply, isX5 ? "clear_x10" : "clear_double");
  clearText->text = Localized("Stage_clear_title", isExtraMode ? stageIndex - 1 : stageIndex);
  gearText->text = std::to_string(gear);
  extraGoldModeReward->SetActive(isExtraMode);
  normalModeReward->SetActive(!isExtraMode);
  bonusFxAni->Owner().SetLocalPosition(
      (isExtraMode ? extraGoldModeBonusAnchor : normalModeBonusAnchor)->LocalPosition());
  gearUIObj->SetActive(false);
  // OpenResult hides the x5 and close buttons but knows nothing of this one.
  SetShown(goldBonusX10_Button, false);
  confettiFx->Play();
  sequence = StartRoutine(ClearSequence(isExtraMode, earnedGold, extraModeGold, multiply, isX5));
}

void StageClearUIController::OnClosing() {
  confettiFx->Stop();
  RunResultUIController::OnClosing();
}

void StageClearUIController::ShowGold(UnlimitInt earnedGold, UnlimitInt extraModeGold) {
  goldText->text = extraModeGoldText->text = earnedGold.StrValue();
  addedGoldText->text = extraModeGold.StrValue();
}

Routine StageClearUIController::ClearSequence(bool isExtraMode, UnlimitInt earnedGold, UnlimitInt extraModeGold,
                                              int multiply, bool isX10) {
  for (float time = 0; time < kCountTime; time += Time::Delta()) {
    const float share = time / kCountTime;
    ShowGold(UnlimitInt::Lerp({}, earnedGold, share), UnlimitInt::Lerp({}, extraModeGold, share));
    co_await NextFrame();
  }
  // The loop ends before the share reaches 1, so the last counted amount may fall short, such as
  // 98 of 100. This writes the exact one.
  ShowGold(earnedGold, extraModeGold);
  co_await Seconds(kBeat);

  if (multiply >= 2) {
    ShowBoost(multiply);
    PopGold(goldText, earnedGold * multiply);
    PopGold(extraModeGoldText, earnedGold * multiply);
    PopGold(addedGoldText, extraModeGold * multiply);
    co_await Seconds(kBeat);
  }
  if (isExtraMode) {
    // Scaled to nothing before it is activated, so that it does not appear at full size first.
    gearUIObj->SetLocalScale(kZero);
    gearUIObj->SetActive(true);
    Tween(*gearUIObj).Scale(kOne, {.duration = kGearPopTime});
    co_await Seconds(kGearStay);
  }

  if (isX10) {
    goldBonus10X_Sfx->Play();
    explosionFx->Play();
  }
  SetShown(isX10 ? goldBonusX10_Button : goldBonusX5_Button, true);
  SetShown(closeButton, true);
}

}  // namespace brakkon
