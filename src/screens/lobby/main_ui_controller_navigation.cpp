#include "arsenal/tank_controller.h"
#include "battle/in_game_manager.h"
#include "data/constants.h"
#include "data/user_config.h"
#include "data/user_data.h"
#include "platform/core/platform.h"
#include "platform/online/device.h"
#include "platform/online/game_services.h"
#include "platform/storage/save_failures.h"
#include "platform/storage/settings.h"
#include "platform/ui/layout.h"
#include "screens/challenge/daily_challenge.h"
#include "screens/challenge/special_mode_ui_controller.h"
#include "screens/gold_and_gem_ui_controller.h"
#include "screens/loading_ui_controller.h"
#include "screens/lobby/ad_gift_ui_controller.h"
#include "screens/lobby/gold_bonus_ui_controller.h"
#include "screens/lobby/main_ui_controller.h"
#include "screens/lobby/shop_ui_controller.h"
#include "screens/lobby/sub_tank_ui_controller.h"
#include "screens/lobby/technology_upgrade_ui_controller.h"
#include "screens/popup_ui_controller.h"
#include "screens/run/pause_ui_controller.h"
#include "screens/settings/setting_ui_controller.h"
#include "services/gdpr_ui_controller.h"
#include "services/mobile_social_platform_manager.h"
#include "services/more_games_ui_controller.h"
#include "services/platform_cloud_save.h"
#include "services/term_ui_controller.h"

namespace brakkon {

void MainUIController::BindButtons() {
  for (int index = 0; index < kUpgradeCount; ++index) {
    OnClick(upgrades[index].upgradeButton, [this, index] { BuyUpgrade(static_cast<UpgradeType>(index)); });
  }
  OnClick(playButton, [this] {
    PauseUIController::Instance->ClearAbility();
    StartRun([] { InGameManager::Instance->StartWave(UserData::Instance->currentStage, 1, false); });
  });
  OnClick(infiniteModeButton, [this] {
    PauseUIController::Instance->ClearAbility();
    SpecialModeUIController::Instance->SetOnUI([this](ModeLevel level, int abilityCount) {
      StartRun([=] { DailyChallenge::StartRun(level, abilityCount); });
    });
  });
  OnClick(shopButton, [this] {
    CloseUI();
    ShopUIController::Instance->SetOnUI(true);
  });
  for (int slot = 0; slot < std::ssize(subTankSlots); ++slot) {
    for (Button* button : {subTankSlots[slot].addButton, subTankSlots[slot].changeButton}) {
      OnClick(button, [this, slot] {
        CloseUI();
        SubTankUIController::Instance->SetOnUI(slot);
      });
    }
  }
  OnClick(technologyButton, [] { TechnologyUpgradeUIController::Instance->SetOnUI(); });
  OnClick(settingButton, [] { SettingUIController::Instance->SetOnUI(); });
  OnTap(moreGameButton, kPopupSound, [] { MoreGamesUIController::Instance->SetOnMoreGames(); });
  for (const GameServicesButtons& buttons : {aosPlatformUI, iosPlatformUI}) {
    OnClick(buttons.achievementButton, [this] { AchievementButtonEvent(); });
    OnClick(buttons.rankingButton, [this] { RankButtonEvent(); });
  }
  OnClick(bonusButton, [] { GoldBonusUIController::Instance->SetOnUI(); });
  OnClick(adGiftButton, [] { AdGiftUIController::Instance->SetOnUI(); });
}

void MainUIController::ArmTank() {
  const UserConfig& config = *UserConfig::Instance;
  const PerUpgrade<int>& levels = UserData::Instance->upgradeLevel;
  TankController::Instance->SetTankStat(config.GetHp(levels[UpgradeType::Hp]),
                                        config.GetDamage(levels[UpgradeType::Attack]), config.moveSpeed);
}

void MainUIController::StartRun(const Action& start) {
  CloseUI();
  GoldAndGemUIController::Instance->CloseUI();
  ArmTank();
  start();
  ExpireFreeUpgrade();
}

void MainUIController::RankButtonEvent() {
  OpenGameServices(
      [] { MobileSocialPlatformManager::Instance().ShowLeaderboardWithId(Outside().settings->stageLeaderboardId); });
}

void MainUIController::AchievementButtonEvent() {
  OpenGameServices([] { MobileSocialPlatformManager::Instance().ShowAchievementUI(); });
}

void MainUIController::OpenGameServices(Action show) {
  MobileSocialPlatformManager& services = MobileSocialPlatformManager::Instance();
  if (services.IsAuthenticated()) {
    UserData::SetIsAutoSocialAuthenticate(true);
    return show();
  }
  LoadingUIController::Instance->SetOnUI();
  services.Authenticate([show = std::move(show)](bool isSignedIn) {
    LoadingUIController::Instance->CloseUI();
    if (isSignedIn) {
      UserData::SetIsAutoSocialAuthenticate(true);
      PlatformCloudSave::Instance().GetIsGameData(Constants::iCloudSaveDataKey);
      show();
    } else if (Outside().device->Kind() == PlatformKind::IPhone) {
      ShowSignInFailedDialog();
    }
  });
}

// On the first frame: the terms and the consent where they apply, word of a save that could not be read, and on every
// launch but the first the promotion.
void MainUIController::AnnounceStartUpPopups() {
  using Kind = LobbyNotices::Kind;
  notices.Announce(Kind::Terms, [] { TermUIController::Instance->SetOnUI({}); });
  notices.Announce(Kind::Consent, [] { GDPR_UIController::Instance->SetOnUI(true, {}); });
  notices.Announce(Kind::DamagedSave, [] {
    GameServices* services = Outside().gameServices;
    const bool isProfileDamaged = services && services->TakeDamageNotice();
    // Word of the progress says all that matters when both were set aside.
    if (UserData::TakeUnreadableSaveNotice()) {
      PopupUIController::Instance->SetOnUI("Popup_UnreadableSave_title", "Popup_UnreadableSave_text", "Button_Ok");
    } else if (isProfileDamaged) {
      PopupUIController::Instance->SetOnUI("Popup_UnreadableSave_title", "Popup_UnreadableProfile_text", "Button_Ok");
    }
  });
  notices.Announce(Kind::Promotion, [] {
    if (UserData::GetIsFistLaunch()) return UserData::SetIsFirstLaunch(false);
    MoreGamesUIController::Instance->SetOnMoreGames();
  });
}

bool MainUIController::IsBare() const {
  if (!IsOpen() || InGameManager::Instance->IsRunOn()) return false;
  const Canvas* bar = GoldAndGemUIController::Instance->canvas;
  for (const Canvas* shown : ShownCanvases()) {
    if (shown->sortOrder <= canvas->sortOrder || shown == bar) continue;
    // A panel lets go of touches as it starts to close, so the next notice may open while it shrinks.
    const TouchReceiver* receiver = shown->Owner().Get<TouchReceiver>();
    if (receiver && receiver->IsLive()) return false;
  }
  return true;
}

// Saves fail on a full disk, a folder that cannot be written, a progress file that leads to something that is not a
// file or nowhere, or two of the game's files that are one file; the record stays in memory and every later save tries
// again. The player hears of it once for each run of failures, as the last of the lobby's notices, so that a run is
// never interrupted, and never in place of another message or over another screen.
void MainUIController::AnnounceFailedSaves() {
  const SaveFailures* failures = Outside().saveFailures;
  if (!failures || failures->RunCount() == toldSaveFailureRuns) return;
  if (!notices.IsAnnounced(LobbyNotices::Kind::FailedSave)) {
    notices.Announce(LobbyNotices::Kind::FailedSave, [this] { TellOfFailedSaves(); });
  }
}

void MainUIController::TellOfFailedSaves() {
  const SaveFailures* failures = Outside().saveFailures;
  toldSaveFailureRuns = failures->RunCount();
  // The failures may have ended before there was a moment to tell of them.
  if (failures->Reason() == WriteError::None) return;
  const WriteError reason = failures->Reason();
  PopupUIController::Instance->SetOnUI("Popup_SaveFailed_title",
                                       reason == WriteError::DiskFull       ? "Popup_SaveFailed_full"
                                       : reason == WriteError::NotWritable  ? "Popup_SaveFailed_readonly"
                                       : reason == WriteError::NotAFile     ? "Popup_SaveFailed_notafile"
                                       : reason == WriteError::LeadsNowhere ? "Popup_SaveFailed_nowhere"
                                       : reason == WriteError::SameFile     ? "Popup_SaveFailed_samefile"
                                                                            : "Popup_SaveFailed_other",
                                       "Button_Ok");
}

}  // namespace brakkon
