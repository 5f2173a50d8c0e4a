/*
 * Drives the choice of a challenge level and the ways to pay for more. SetModeLevel is the one
 * full redraw, used on opening, on a level tap and after new abilities are drawn. A replay resets
 * the level's cleared flag and ends in Play, which closes the screen and passes the level and its
 * ability count to the callback from SetOnUI.
 */
#include "screens/challenge/special_mode_ui_controller.h"

#include "data/constants.h"
#include "data/localization_text_setting.h"
#include "data/user_config.h"
#include "data/user_data.h"
#include "data/utility.h"
#include "platform/core/format.h"
#include "platform/ui/text.h"
#include "screens/ability_button_ui_controller.h"
#include "screens/once_a_second.h"
#include "screens/popup_ui_controller.h"
#include "screens/rewarded_ad.h"
#include "screens/timed_balloon.h"
#include "screens/wallet.h"

namespace brakkon {

void SpecialModeUIController::BindButtons() {
  for (int index = 0; index < kModeLevelCount; ++index) {
    OnTap(modeButton[index], kSilent, [this, index] { SetModeLevel(static_cast<ModeLevel>(index)); });
  }
  OnTap(challengeModeInfoButton, kSilent, [this] { infoUI->Toggle(); });
  OnTap(closeButton, kSilent, [this] { CloseUI(); });
  OnTap(playButton, kSilent, [this] { Play(); });
  OnTap(gemPlayButton, ClickIf([] { return HasGems(Constants::challengeModeGemPlayCost); }),
        [this] { ReplayForGems(); });
  OnClick(adsPlayButton, [this] { ReplayForAd(); });
  // Its dialog opens first, with the popup's sound, and the click follows.
  OnTap(refreshAdButton, kClickAfter, [this] { OfferReroll(); });
}

void SpecialModeUIController::SetOnUI(ModeStart modeStart) {
  Open();
  modeStartCallback = std::move(modeStart);
  // Has to come before the two calls below, which show the refresh date, the cleared flags and the
  // abilities that a new day changes.
  DailyChallenge::TurnDayIfDue();
  RefreshRemainTimeText();
  SetModeLevel(ModeLevel::Easy);
}

void SpecialModeUIController::SetModeLevel(ModeLevel level) {
  selectedLevel = level;
  checkImage->Owner().SetLocalPosition(modeButton[level]->Owner().LocalPosition());
  rewardText->text = fmt::format("x{}", UserConfig::Instance->challengeModeReward[level]);
  ShowAbilities();

  const bool isLevelOpen = DailyChallenge::IsLevelOpen(level);
  const bool isCleared = UserData::GetIsSpecialModeClear(level);
  // Three cases: an open level not yet cleared shows the play button, an open and cleared one the
  // paid replays, and a locked one the locked button with its notice. New abilities are offered
  // for any open level.
  SetShown(playButton, isLevelOpen && !isCleared);
  playNowUI->SetActive(isLevelOpen && isCleared);
  SetShown(refreshAdButton, isLevelOpen);
  SetShown(playLockedButton, !isLevelOpen);
  alretUI->SetActive(!isLevelOpen);
  // The keys count from 1, so index 0 reads Enterinfo_01.
  alretText->ChangeKey(fmt::format("Enterinfo_0{}", ToIndex(level) + 1));
  alretText->SetReplacedText("*", std::to_string(Constants::SpecialModeUnlockStage[level]));

  // The marks of all levels are renewed, not just the selected one's, since a new day can change
  // each of them.
  for (int index = 0; index < kModeLevelCount; ++index) {
    const auto each = static_cast<ModeLevel>(index);
    remainUI[each]->SetActive(UserData::GetIsSpecialModeClear(each));
    lockedUI[each]->SetActive(!DailyChallenge::IsLevelOpen(each));
  }
}

void SpecialModeUIController::ShowAbilities() {
  for (int i = 0; i < DailyChallenge::kAbilityCount; ++i) {
    // Shows the first abilities up to the level's count, the same slots that a run of this level
    // is given.
    const bool isGiven = i < UserConfig::Instance->challengeModeSkillCount[selectedLevel];
    SetShown(abilityButtonList[i], isGiven);
    if (isGiven) abilityButtonList[i]->SetIconSprite(UserData::GetSpecialModeAbility(i));
  }
}

void SpecialModeUIController::Update() {
  // While the screen is closed the tick is not advanced either; SetOnUI refreshes the text itself
  // on opening.
  if (IsOpen() && OnceASecond(refreshTimeTick)) RefreshRemainTimeText();
}

void SpecialModeUIController::RefreshRemainTimeText() {
  const std::string time = Utility::GetCountdownString(UserData::GetSpecialModeRefreshDate() - DateTime::Now());
  for (Text* text : remainTimeText) text->text = time;
}

void SpecialModeUIController::Play() {
  CloseUI();
  Call(modeStartCallback, selectedLevel, UserConfig::Instance->challengeModeSkillCount[selectedLevel]);
}

void SpecialModeUIController::ReplayForGems() {
  // If the payment fails, the flag and the screen stay as they are.
  if (!PayGems(Constants::challengeModeGemPlayCost)) return;
  // With the flag reset, the level counts as free until it is cleared again, so a replay that
  // fails does not have to be paid for twice.
  UserData::SetIsSpecialModeClear(selectedLevel, false);
  UserData::SaveData();
  Play();
}

void SpecialModeUIController::ReplayForAd() {
  ShowRewardedAd({.screen = this,
                  .grant = [level = selectedLevel] { UserData::SetIsSpecialModeClear(level, false); },
                  .apply = [this] { Play(); },
                  .refreshesChestDot = false});
}

void SpecialModeUIController::OfferReroll() {
  PopupUIController::Instance->SetOnUI("Popup_change_title", "Popup_change_txt", "Button_Ok")
      .SetIsCloseButtuon(true)
      .SetModeAbilityResetButton([this] { RerollForAd(); }, [this] { RerollForGems(); });
}

void SpecialModeUIController::RerollForGems() {
  if (!PayGems(Constants::challengeModeAbilityRefreshCost)) return;
  // Draws and saves first; the redraw then reads the new abilities and keeps the selected level.
  DailyChallenge::DrawAbilities();
  SetModeLevel(selectedLevel);
}

void SpecialModeUIController::RerollForAd() {
  const auto reroll = [this] {
    DailyChallenge::DrawAbilities();
    SetModeLevel(selectedLevel);
  };
  // The ad's own save is switched off because DrawAbilities already saves.
  ShowRewardedAd({.grant = reroll, .saves = false, .refreshesChestDot = false});
}

}  // namespace brakkon
