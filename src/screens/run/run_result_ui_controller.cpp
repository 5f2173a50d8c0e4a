/*
 * Runs the common life of a result screen, from its opening to the end of the run. OpenResult
 * stores the gold and the event name and resets what the last result left; a derived screen then
 * plays its steps in `sequence` with ShowBoost and PopGold. A rewarded ad sets isAdView and closes
 * the screen, and OnClosing ends the run and logs that flag.
 */
#include "screens/run/run_result_ui_controller.h"

#include "battle/in_game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/animator.h"
#include "platform/core/tween.h"
#include "platform/ui/text.h"
#include "screens/rewarded_ad.h"
#include "screens/run/ad_offer_log.h"
#include "screens/wallet.h"

namespace brakkon {
namespace {

constexpr float kPopStartScale = 0.6f;
constexpr float kPopPeakScale = 1.2f;
constexpr float kPopLegTime = 0.1f;

}  // namespace

void RunResultUIController::BindButtons() { BindGoldBonus(goldBonusX5_Button, 5); }

void RunResultUIController::BindGoldBonus(Button* button, int times) {
  OnClick(button, [this, times] {
    // The bonus is computed at the tap, from the gold of the result then open. With 100 gold and
    // `times` 5 it adds 400, which makes 500 with what was already paid.
    ShowRewardedAd({.screen = this,
                    .grant = [bonus = earnedGameGold * (times - 1)] { AddGold(bonus); },
                    .apply = [this] { isAdView = true; },
                    .finish = [this] { CloseUI(); }});
  });
}

void RunResultUIController::OpenResult(UnlimitInt gold, std::string closeEvent) {
  Open();
  StopRoutine(sequence);
  earnedGameGold = gold;
  analyticsEvent = std::move(closeEvent);
  isAdView = false;
  bonus2x->SetActive(false);
  bonus3x->SetActive(false);
  SetShown(goldBonusX5_Button, false);
  SetShown(closeButton, false);
  openSfx->Play();
}

void RunResultUIController::CloseUI() {
  if (IsOpen()) PanelController::CloseUI();
}

void RunResultUIController::OnClosing() {
  StopRoutine(sequence);
  InGameManager::Instance->FinishGame();
  InGameManager::Instance->SetMainMenu();
  LogAdOffer(analyticsEvent, isAdView);
}

void RunResultUIController::ShowBoost(int multiply) {
  goldBonusSfx->Play();
  bonus2x->SetActive(multiply == 2);
  bonus3x->SetActive(multiply == 3);
  bonusFxAni->Play(kBoostClip);
}

void RunResultUIController::PopGold(Text* text, UnlimitInt boostedGold) {
  // Captured by value, since it runs after PopGold has returned. The new amount appears at the
  // peak of the pop, 0.1 s in, and the text is back at its normal size at 0.2 s.
  const auto settle = [text, boostedGold] {
    text->text = boostedGold.StrValue();
    Tween(text->Owner()).Scale(kOne, {.duration = kPopLegTime, .ease = Ease::InQuad});
  };
  text->Owner().SetLocalScale(Vec3(kPopStartScale));
  Tween(text->Owner())
      .Scale(Vec3(kPopPeakScale), {.duration = kPopLegTime, .ease = Ease::OutQuad, .onComplete = settle});
}

}  // namespace brakkon
