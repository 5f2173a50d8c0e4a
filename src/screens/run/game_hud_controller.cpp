/*
 * Drives the HUD from two sides: callers push in the stage, wave, hit points and banners, while
 * Update pulls the boost and skill times for as long as the canvas is enabled. A timed skill takes
 * two calls: SetOnOffAbilityUI lays out its icon with an empty fill, and PlayAbilityIconFx fills
 * it, after which UpdateSkills counts it down. The extra gold wave starts in SetOnExtraGoldUI and
 * passes through EndExtraGoldBanner, which either the banner's end or CloseUI can reach, before
 * its clock is shown.
 */
#include "screens/run/game_hud_controller.h"

#include <algorithm>

#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "battle/in_game_manager.h"
#include "data/android_back_button_manager.h"
#include "data/constants.h"
#include "data/localization_parsing_manager.h"
#include "data/localization_text_setting.h"
#include "data/user_config.h"
#include "data/user_data.h"
#include "data/utility.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/tween.h"
#include "platform/ui/canvas_particles.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/fill_bar.h"
#include "screens/panel_controller.h"
#include "screens/run/banner.h"
#include "screens/run/run_labels.h"
#include "screens/sprite_change_controller.h"

namespace brakkon {
namespace {

constexpr float kWaveBannerStay = 1;
constexpr float kWarningStay = 1.5f;
constexpr float kSkillSlotStep = 120;
constexpr float kBoostRefreshInterval = 1;
constexpr float kLossDelay = 0.5f;
constexpr float kLossShrinkTime = 0.3f;

void OpenPause() { InGameManager::Instance->BackButtonEvent_Pause(); }

struct SkillTime {
  float remaining;
  float full;
};

// A skill other than the first two is read as Rampage, so a new entry in kTimedSkills needs its
// own case here.
SkillTime TimeOf(AbilityType skill) {
  const TankController& tank = *TankController::Instance;
  const UserConfig& config = *UserConfig::Instance;
  if (skill == AbilityType::EscapeSystem) return {tank.CurrentEscapeSystemDuration, config.escapeSystemDuration};
  if (skill == AbilityType::Frenzy) return {tank.TankWeapon->CurrFrenzyDuration, config.frenzyDuration};
  return {tank.TankWeapon->CurrRampageDuration, config.rampageDuration};
}

}  // namespace

void GameHudController::Start() {
  OnClick(pauseButton, OpenPause);
  extraGoldModeTimeUI->SetActive(false);
  // Taken before any icon is moved; SetOnOffAbilityUI stacks the active icons downwards from this
  // place.
  abilityIconStartPos = skillSlots.front().activeSkillIcon->LocalPosition();
  for (SkillSlot& slot : skillSlots) slot.activeSkillIcon->SetActive(false);
  CloseUI();
}

void GameHudController::Update() {
  if (!canvas->Enabled()) return;
  UpdateBoost();
  UpdateSkills();
}

void GameHudController::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus && canvas->Enabled()) OpenPause();
}

void GameHudController::SetOnUI() {
  canvas->SetEnabled(true);
  RefreshGoldBonusUI();
}

void GameHudController::CloseUI() {
  canvas->SetEnabled(false);
  // A run can be left under a banner, which must not go on into the lobby or the next run.
  for (Banner* banner : {waveUI, bossWarningUI, extraGoldModeStartUI}) banner->Hide();
  // In this class SetOnExtraGoldUI disables the pause button and EndExtraGoldBanner enables it
  // again. A disabled button here therefore means that the banner was cut short, and its ending
  // must still give back the pause button and the back key.
  if (!pauseButton->IsInteractable()) EndExtraGoldBanner();
}

void GameHudController::SetStageUI() { SetUpForRun(/*isChallenge=*/false); }

void GameHudController::SetModeUI(ModeLevel level) {
  SetUpForRun(/*isChallenge=*/true);
  ShowChallengeLevel(*challengeModeText, level);
}

// Switches the labels and hit points back on, since an extra gold wave in an earlier run may have
// left them hidden.
void GameHudController::SetUpForRun(bool isChallenge) {
  labelsUI->SetActive(true);
  SetShown(stageIndexText, !isChallenge);
  SetShown(challengeModeText, isChallenge);
  hpUI->SetActive(true);
  extraGoldModeTimeUI->SetActive(false);
}

void GameHudController::SetStageIndexUI(int stageIndex) { stageIndexText->text = StageTitle(stageIndex); }

void GameHudController::SetWaveIndexUI(int waveIndex) {
  waveIndexText->text = WaveTitle(waveIndex, InGameManager::Instance->IsSpecialMode);
}

void GameHudController::SetHp(float gaugeValue, std::string hp) {
  hpGaugeFgImage->fillAmount = gaugeValue;
  hpText->text = std::move(hp);
}

void GameHudController::SetOnWaveUI(int wave) {
  waveText->text =
      fmt::format("{}\n{}", WaveTitle(wave, InGameManager::Instance->IsSpecialMode), Localized("Start_banner"));
  waveUI->Show(kWaveBannerStay);
}

void GameHudController::SetOnBossWarningUI() { bossWarningUI->Show(kWarningStay); }

void GameHudController::SetOnExtraGoldUI() {
  pauseButton->SetInteractable(false);
  // Called directly to register the handler for the first time. From then on each press registers
  // it again, until EndExtraGoldBanner removes it.
  BackButtonEvent();
  hpUI->SetActive(false);
  labelsUI->SetActive(false);
  extraGoldModeStartUI->Show(kWarningStay, [this] { EndExtraGoldBanner(); });
}

void GameHudController::EndExtraGoldBanner() {
  extraGoldModeTimeUI->SetActive(true);
  pauseButton->SetInteractable(true);
  AndroidBackButtonManager::Instance->RemoveBackButtonEvent({this, &GameHudController::BackButtonEvent});
  // Shows a full clock at once, without the loss bar, before the first real time arrives.
  SetExtraGoldRemainTimeUI(Constants::extraGoldModeTime, /*isHit=*/false);
}

// The key has just taken the handler off the stack, so putting it back swallows the press.
void GameHudController::BackButtonEvent() {
  AndroidBackButtonManager::Instance->SetBackButtonEvent({this, &GameHudController::BackButtonEvent});
}

void GameHudController::SetExtraGoldRemainTimeUI(float time, bool isHit) {
  constexpr float kFull = Constants::extraGoldModeTime;
  const float left = std::clamp(time, 0.0f, kFull);
  extraGoldModeTimeText->text = fmt::format("{}/{}", static_cast<int>(left), static_cast<int>(kFull));
  // With 10 seconds left, the goal is 10 - 0.5 - 0.3 = 9.2 seconds' worth of the gauge; below 0.8
  // seconds it is held at zero.
  if (isHit) {
    // The loss bar heads for where the gauge will be by the time that it gets there.
    const float goal = std::max(0.0f, left - kLossDelay - kLossShrinkTime) / kFull;
    FillBar* loss = extraGoldModeTimeGaugeSubImage;
    // Starts from the gauge's old fill, so this must come before the gauge is set at the end of
    // the method.
    loss->fillAmount = extraGoldModeTimeGaugeFgImage->fillAmount;
    loss->SetEnabled(true);
    Tween tween(loss->Owner());
    // A second hit may come while the bar still waits or shrinks; the earlier tween would go on
    // writing the same fill and then hide the bar too early.
    tween.Cancel();
    tween.Value(loss->fillAmount, goal, [loss](float fill) { loss->fillAmount = fill; },
                {.duration = kLossShrinkTime, .delay = kLossDelay, .ease = Ease::OutQuad, .onComplete = [loss] {
                   loss->SetEnabled(false);
                 }});
  }
  extraGoldModeTimeGaugeFgImage->fillAmount = left / kFull;
}

// A skill's index in kTimedSkills is also its slot's index. For a skill that is not listed, find
// gives the end, index 3, and at() throws instead of reading past the array.
GameHudController::SkillSlot& GameHudController::SlotOf(AbilityType abilityType) {
  return skillSlots.at(std::ranges::find(kTimedSkills, abilityType) - kTimedSkills.begin());
}

void GameHudController::SetOnOffAbilityUI(AbilityType abilityType, bool isOn) {
  SkillSlot& changed = SlotOf(abilityType);
  changed.activeSkillIcon->SetActive(isOn);
  // A zero fill makes UpdateSkills pass over the slot until PlayAbilityIconFx sets it to 1.
  changed.activeSkillFillImage->style.fillAmount = 0;
  changed.activeSkillTimeUI->SetActive(false);

  Vec3 place = abilityIconStartPos;
  // Closes the gaps between icons: with only the first and third skills on, the third sits 120
  // below the first, not 240. The order stays that of kTimedSkills, whichever skill came on first.
  for (SkillSlot& slot : skillSlots) {
    if (!slot.activeSkillIcon->IsActiveSelf()) continue;
    slot.activeSkillIcon->SetLocalPosition(place);
    place.y -= kSkillSlotStep;
  }
}

void GameHudController::PlayAbilityIconFx(AbilityType abilityType) {
  SkillSlot& slot = SlotOf(abilityType);
  slot.activeSkillFx->Play();
  // A full fill is what starts the countdown: the next UpdateSkills replaces it with the real
  // share of time left.
  slot.activeSkillFillImage->style.fillAmount = 1;
  slot.activeSkillTimeUI->SetActive(true);
  slot.activeSkillRemainTimeText->text.clear();
}

void GameHudController::UpdateSkills() {
  for (AbilityType skill : kTimedSkills) {
    SkillSlot& slot = SlotOf(skill);
    float& fill = slot.activeSkillFillImage->style.fillAmount;
    // The fill doubles as the running flag. Once the time is up it becomes 0, the time display is
    // hidden in that same pass, and later frames skip the slot.
    if (fill <= 0) continue;
    const SkillTime time = TimeOf(skill);
    fill = Clamp01(time.remaining / time.full);
    // The cast drops the fraction, so 2.9 seconds reads 2 and the last second reads 0.
    slot.activeSkillRemainTimeText->text = std::to_string(static_cast<int>(time.remaining));
    slot.activeSkillTimeUI->SetActive(fill > 0);
  }
}

void GameHudController::UpdateBoost() {
  UserData& record = *UserData::Instance;
  // Both timers run down side by side, whichever boost the icon shows, and stop at exactly zero.
  for (float* remaining : {&record.remainDoubleTime, &record.remainTripleTime}) {
    if (*remaining > 0) *remaining = std::max(0.0f, *remaining - Time::Delta());
  }
  // Starts at zero, so the text is refreshed as soon as time moves on, and then about once a
  // second rather than on every frame.
  goldBonusRefreshTime -= Time::Delta();
  if (goldBonusRefreshTime >= 0) return;
  RefreshGoldBonusUI();
  goldBonusRefreshTime = kBoostRefreshInterval;
}

void GameHudController::RefreshGoldBonusUI() {
  const InGameManager& run = *InGameManager::Instance;
  // With both boosts on, the triple one wins: it picks the icon and the time shown.
  goldBonusUI->SetActive(run.IsTripleBonus || run.IsDoubleBonus);
  if (!goldBonusUI->IsActiveSelf()) return;
  const UserData& record = *UserData::Instance;
  goldBonusIcon->SetSprite(run.IsTripleBonus ? 1 : 0);
  goldBonusRemainTimeText->text =
      Utility::GetCountdownString(run.IsTripleBonus ? record.remainTripleTime : record.remainDoubleTime);
}

}  // namespace brakkon
