/*
 * Looks up the abilities that belong to a stage and presents them by index, one tap of OK for
 * each. A single coroutine plays the effects, pops the icon, fills the texts and then reveals OK;
 * it is restarted for each ability and stopped on closing.
 */
#include "screens/run/ability_unlock_ui_controller.h"

#include "data/localization_text_setting.h"
#include "platform/audio/audio_source.h"
#include "platform/core/tween.h"
#include "platform/ui/canvas_particles.h"
#include "screens/ability_button_ui_controller.h"
#include "screens/sprite_change_controller.h"

namespace brakkon {
namespace {

constexpr float kIconPopTime = 0.3f;
constexpr float kOkDelay = 1;

}  // namespace

void AbilityUnlockUIController::BindButtons() {
  OnClick(okButton, [this] {
    // With three abilities, two taps move the index to 1 and 2, and the third makes it 3 and
    // closes.
    if (++currentIndex < unlocked.size()) {
      ShowCurrent();
    } else {
      CloseUI();
    }
  });
}

void AbilityUnlockUIController::SetOnUI(int stageIndex) {
  Open();
  SetShown(okButton, false);
  currentIndex = 0;
  const auto stage = std::ranges::find(Constants::abilityUnlockStage, stageIndex);
  if (stage == Constants::abilityUnlockStage.end()) return;
  // The two tables run in parallel: a stage found at position 2 takes the set at position 2.
  unlocked = Constants::stageUnlockAbility[stage - Constants::abilityUnlockStage.begin()];
  ShowCurrent();
}

void AbilityUnlockUIController::ShowCurrent() {
  // OK stays up after the first ability, so a quick tap can come while the previous presentation
  // is still waiting.
  StopRoutine(display);
  display = StartRoutine(AbilityUnlockCoroutine(unlocked[currentIndex]));
}

Routine AbilityUnlockUIController::AbilityUnlockCoroutine(AbilityType ability) {
  unlockFx->Play();
  unlockSfx->Play();
  Object& icon = abilityIconImage->Owner();
  Tween(icon).Cancel();
  icon.SetLocalScale(kZero);
  Tween(icon).Scale(kOne, {.duration = kIconPopTime, .ease = Ease::OutBack});
  abilityIconImage->SetSprite(ToIndex(ability));
  abilityNameText->ChangeKey(AbilityNameKey(ability));
  abilityInfoText->ChangeKey(AbilityInfoKey(ability));
  co_await Seconds(kOkDelay);
  SetShown(okButton, true);
}

void AbilityUnlockUIController::OnClosing() {
  // Otherwise the wait could end after closing and show OK too early in the next opening.
  StopRoutine(display);
  unlockFx->StopAndClear();
}

}  // namespace brakkon
