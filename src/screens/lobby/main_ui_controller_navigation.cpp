#include "arsenal/tank_controller.h"
#include "battle/in_game_manager.h"
#include "data/android_back_button_manager.h"
#include "data/constants.h"
#include "data/user_config.h"
#include "data/user_data.h"
#include "platform/core/platform.h"
#include "platform/online/device.h"
#include "platform/storage/save_failures.h"
#include "platform/storage/settings.h"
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

void MainUIController::RunStartUpPopups() {
  const auto afterConsent = [this] {
    if (UserData::GetIsFistLaunch()) {
      UserData::SetIsFirstLaunch(false);
    } else {
      MoreGamesUIController::Instance->SetOnMoreGames();
    }
    if (UserData::TakeUnreadableSaveNotice()) {
      PopupUIController::Instance->SetOnUI("Popup_UnreadableSave_title", "Popup_UnreadableSave_text", "Button_Ok");
    }
    isStartUpDone = true;
  };
  TermUIController::Instance->SetOnUI([=] { GDPR_UIController::Instance->SetOnUI(true, afterConsent); });
}

// Saves fail on a full disk or a folder that cannot be written; the record stays in memory and every later save tries
// again. The player hears of it once for each run of failures, in the lobby only, so that a run is never interrupted,
// and never in place of another message or over another screen.
void MainUIController::TellOfFailedSaves() {
  const SaveFailures* failures = Outside().saveFailures;
  if (!failures || failures->RunCount() == toldSaveFailureRuns) return;
  if (failures->Reason() == WriteError::None) {
    toldSaveFailureRuns = failures->RunCount();
    return;
  }
  // It waits for the bare lobby, with nothing but the lobby's own handler on the back key, and for the notices that
  // the lobby is about to open, since one opened after it would lie beneath it and take the back key first.
  const bool isLobbyBare = AndroidBackButtonManager::Instance->HandlerCount() == 1 &&
                           !InGameManager::Instance->AreLobbyNoticesDue() && !LoadingUIController::Instance->IsOpen();
  if (!isStartUpDone || !IsOpen() || !isLobbyBare) return;
  toldSaveFailureRuns = failures->RunCount();
  const WriteError reason = failures->Reason();
  PopupUIController::Instance->SetOnUI("Popup_SaveFailed_title",
                                       reason == WriteError::DiskFull      ? "Popup_SaveFailed_full"
                                       : reason == WriteError::NotWritable ? "Popup_SaveFailed_readonly"
                                                                           : "Popup_SaveFailed_other",
                                       "Button_Ok");
}

}  // namespace brakkon
