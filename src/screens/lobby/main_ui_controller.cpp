/*
 * Keeps the lobby's texts, dots and buttons in step with the user record and drives the queue of
 * notices. Start binds the buttons and shows everything once, SetOnUI refreshes most of it on a
 * return to the lobby, and Update renews the boost label and steps the queue. Both openers start
 * the two particle effects that CloseUI stops.
 */
#include "screens/lobby/main_ui_controller.h"

#include "data/constants.h"
#include "data/localization_parsing_manager.h"
#include "data/user_data.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/platform.h"
#include "platform/core/tween.h"
#include "platform/online/device.h"
#include "platform/ui/canvas_particles.h"
#include "platform/ui/text.h"
#include "screens/gold_and_gem_ui_controller.h"
#include "screens/lobby/ad_gift_ui_controller.h"
#include "screens/lobby/technology_upgrade_ui_controller.h"
#include "screens/once_a_second.h"

namespace brakkon {

void MainUIController::Start() {
  BindButtons();
  SetOnPanel();
  adGiftFx->Play();
  bonusButtonFx->Play();
  Tween(adGiftNotiImage->Owner()).Scale(Vec3(1.1f), {.duration = 0.5f, .pingPong = true});
  RefreshFromRecord();
  LocalizationParsingManager::Instance->AddOnChange({this, &MainUIController::OnLanguageChange});
  // Announced before the step below, so that the first popup can open at once if the lobby is
  // bare.
  AnnounceStartUpPopups();
  notices.Step([this] { return IsBare(); });

  const bool isIPhone = Outside().device->Kind() == PlatformKind::IPhone;
  iosPlatformUI.group->SetActive(isIPhone);
  aosPlatformUI.group->SetActive(!isIPhone);
}

void MainUIController::SetOnUI() {
  SetOnPanel();
  SetStageUI(UserData::Instance->currentStage);
  RefreshCurrencies();
  RefreshUpgradeButtonUI();
  GoldAndGemUIController::Instance->SetOnUI();
  adGiftFx->Play();
  bonusButtonFx->Play();
  RefreshSubTankUI();
}

void MainUIController::CloseUI() {
  adGiftFx->Stop();
  bonusButtonFx->Stop();
  ClosePanel();
}

// The queue is stepped even while the lobby is closed, so waits keep running down; IsBare holds
// back the opening. Failed saves are announced first so that the same step can already tell of
// them.
void MainUIController::Update() {
  if (canvas->Enabled() && OnceASecond(elapsedBonusCheckTime)) RefreshBoostLabel();
  AnnounceFailedSaves();
  notices.Step([this] { return IsBare(); });
}

void MainUIController::RefreshFromRecord() {
  RefreshAdGiftNotiUI();
  SetStageUI(UserData::Instance->currentStage);
  RefreshCurrencies();
  RefreshSubTankUI();
  RefreshTechnologyNotiUI();
  RefreshUpgradeButtonUI();
}

// These labels are composed in code from a translated pattern and a value, so they have to be
// built again in the new language.
void MainUIController::OnLanguageChange() {
  SetStageUI(UserData::Instance->currentStage);
  RefreshUpgradeButtonUI();
  RefreshBoostLabel();
}

void MainUIController::SetStageUI(int stageIndex) { stageText->text = Localized("Stage_title", stageIndex); }

void MainUIController::RefreshCurrencies() {
  const UserData& record = *UserData::Instance;
  GoldAndGemUIController& bar = *GoldAndGemUIController::Instance;
  bar.SetGoldUI(record.unlimitGold);
  bar.SetGemUI(record.gem);
  bar.SetGearUI(record.gear);
}

// One dot stands for all three reward tracks, and goes out only when none of them has a chest to
// take.
void MainUIController::RefreshAdGiftNotiUI() {
  adGiftNotiImage->SetEnabled(AdGiftUIController::CheckAdGiftNoti() || AdGiftUIController::CheckStageGiftNoti() ||
                              AdGiftUIController::CheckModeGiftNoti());
}

void MainUIController::RefreshTechnologyNotiUI() {
  using Research = TechnologyUpgradeUIController;
  // With no talent left open the dot stays off, however many gears there are.
  technologyNotiUI->SetEnabled(UserData::Instance->gear > Research::Price() && !Research::OpenTalents().empty());
}

void MainUIController::RefreshSubTankUI() {
  // A negative index means an empty slot. An unlocked slot shows exactly one of its two buttons,
  // and a locked one shows neither.
  const auto show = [](const SubTankSlot& slot, bool isUnlocked, int tankIndex) {
    SetShown(slot.addButton, isUnlocked && tankIndex < 0);
    SetShown(slot.changeButton, isUnlocked && tankIndex >= 0);
  };
  const UserData& record = *UserData::Instance;
  show(subTankSlots[0], record.isFirstSlotUnlock, record.firstSubTankIndex);
  show(subTankSlots[1], record.isSecondSlotUnlock, record.secondSubTankIndex);
}

// The triple boost takes precedence when both timers run, so the label shows its time and not the
// sum. With 3725 seconds of it left, the inserted text is 3, a line break and 1:2:5. With no boost
// running the method returns early, since the multiplier text is hidden and needs no update.
void MainUIController::RefreshBoostLabel() {
  const UserData& record = *UserData::Instance;
  const bool isTriple = record.remainTripleTime > 0;
  const bool isRunning = isTriple || record.remainDoubleTime > 0;
  bonusButtonText->SetEnabled(!isRunning);
  bonusButtonMultiplyText->SetEnabled(isRunning);
  if (!isRunning) return;
  // The cast drops the fraction, so a boost in its last half second reads 0:0:0 and still counts
  // as running.
  const auto seconds = static_cast<int64_t>(isTriple ? record.remainTripleTime : record.remainDoubleTime);
  bonusButtonMultiplyText->text =
      Localized("Button_gold_boost",
                fmt::format("{}\n{}:{}:{}", isTriple ? 3 : 2, seconds / 3600, seconds / 60 % 60, seconds % 60));
}

}  // namespace brakkon
