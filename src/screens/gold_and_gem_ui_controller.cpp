/*
 * Shows the three currencies and animates changes of gold and gems. The amounts on display are
 * only a view: Start takes them from UserData, and each animation ends by reading UserData again.
 * Gold and gems share the Count routine but keep separate routine ids, so one can restart without
 * disturbing the other.
 */
#include "screens/gold_and_gem_ui_controller.h"

#include "data/user_data.h"
#include "platform/audio/audio_source.h"
#include "platform/core/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "screens/lobby/gold_shop_ui_controller.h"
#include "screens/panel_controller.h"
#include "screens/timed_balloon.h"

namespace brakkon {
namespace {

constexpr float kCountTime = 1;
constexpr float kFirstTick = 0.1f;
constexpr float kTickInterval = 0.05f;
constexpr float kDotPulseScale = 1.1f;
constexpr float kDotPulseTime = 0.5f;

}  // namespace

void GoldAndGemUIController::Start() {
  // No click, since the shop opens with a sound of its own.
  OnTap(goldShopButton, kSilent, [] { GoldShopUIController::Instance->SetOnUI(/*isGold=*/true); });
  OnTap(gemShopButton, kSilent, [] { GoldShopUIController::Instance->SetOnUI(/*isGold=*/false); });
  OnClick(gearInfoButton, [this] { gearInfoUI->Toggle(); });
  Tween(*gemBonusNotiImage).Scale(kOne * kDotPulseScale, {.duration = kDotPulseTime, .pingPong = true});
  SetGoldUI(UserData::Instance->unlimitGold);
  SetGemUI(UserData::Instance->gem);
  SetGearUI(UserData::Instance->gear);
}

// Switches the canvas alone, so the amounts can still be set while the bar is hidden.
void GoldAndGemUIController::SetOnUI() { canvas->SetEnabled(true); }

void GoldAndGemUIController::CloseUI() { canvas->SetEnabled(false); }

void GoldAndGemUIController::SetGoldUI(UnlimitInt gold) { goldText->text = gold.StrValue(); }

void GoldAndGemUIController::SetGemUI(int gem) { gemText->text = std::to_string(gem); }

void GoldAndGemUIController::SetGearUI(int gearCount) { gearText->text = std::to_string(gearCount); }

void GoldAndGemUIController::SetOnOffGemBonusNoti(bool isOn) { gemBonusNotiImage->SetActive(isOn); }

void GoldAndGemUIController::PlayGoldAction(UnlimitInt startGold, UnlimitInt targetGold) {
  // Stops a count still under way, as two of them would write to the same text in turn.
  StopRoutine(GoldAction);
  const auto show = [=, this](float share) { SetGoldUI(UnlimitInt::Lerp(startGold, targetGold, share)); };
  // Ticks sound only when the amount rises; spending counts down in silence. The last step shows
  // the record rather than targetGold, which covers a change made during the count.
  GoldAction = StartRoutine(
      Count(show, startGold < targetGold ? goldSfx : nullptr, [this] { SetGoldUI(UserData::Instance->unlimitGold); }));
}

void GoldAndGemUIController::PlayGemAction(int startGem, int targetGem) {
  StopRoutine(GemAction);
  // In doubles, since a float cannot hold every count.
  const auto show = [=, this](float share) { SetGemUI(static_cast<int>(std::lerp(startGem, targetGem, share))); };
  GemAction =
      StartRoutine(Count(show, startGem < targetGem ? gemSfx : nullptr, [this] { SetGemUI(UserData::Instance->gem); }));
}

// The functions are taken by value because the routine outlives the call that started it. Each
// frame shows the share of the second that has passed, so a count from 100 to 200 reads 125 after
// a quarter.
Routine GoldAndGemUIController::Count(std::function<void(float)> show, AudioSource* tickSfx, Action showRecord) {
  float untilTick = kFirstTick;
  for (float elapsed = 0; elapsed < kCountTime; elapsed += Time::Delta()) {
    show(elapsed / kCountTime);
    untilTick -= Time::Delta();
    if (tickSfx && untilTick < 0) {
      // The wait is set anew rather than added to, so a long frame plays one tick and does not
      // catch up on missed ones.
      untilTick = kTickInterval;
      tickSfx->Play();
    }
    co_await NextFrame();
  }
  // The loop ends before the share reaches 1, so the final amount comes from here.
  showRecord();
}

}  // namespace brakkon
