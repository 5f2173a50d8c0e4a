/*
 * Signs the player in and saves or loads the record in the cloud. Each request opens the loading
 * screen, and its callback closes it again, through Report or directly, before a result is shown.
 * Sign-in ends in a probe for a snapshot, and RefreshSaveLoadButtonState then reads the state from
 * PlatformCloudSave. A load overwrites UserData first and only then brings the lobby and the tanks
 * in line with it.
 */
#include <stdexcept>

#include "battle/in_game_manager.h"
#include "data/constants.h"
#include "data/user_data.h"
#include "data/utility.h"
#include "platform/core/log.h"
#include "platform/core/platform.h"
#include "platform/online/device.h"
#include "platform/ui/text.h"
#include "screens/loading_ui_controller.h"
#include "screens/lobby/main_ui_controller.h"
#include "screens/popup_ui_controller.h"
#include "screens/settings/setting_ui_controller.h"
#include "services/mobile_social_platform_manager.h"
#include "services/platform_cloud_save.h"

namespace brakkon {
namespace {

void Report(const char* outcomeKey) {
  LoadingUIController::Instance->CloseUI();
  PopupUIController::Instance->SetOnUI({}, outcomeKey, "Button_Ok");
}

}  // namespace

void SettingUIController::RefreshSaveLoadButtonState(bool isAuth) {
  const PlatformCloudSave& cloud = PlatformCloudSave::Instance();
  const bool isAndroid = Outside().device->Kind() == PlatformKind::Android;
  // A snapshot counts only while signed in. Signed out, the time shows as dashes even if
  // isExistSaveData is set.
  const bool hasSnapshot = isAuth && cloud.isExistSaveData;
  SetShown(saveButton, isAuth);
  SetShown(loadButton, isAuth);
  SetShown(aosAuthenticateButton, !isAuth && isAndroid);
  SetShown(iosAuthenticateButton, !isAuth && !isAndroid);
  loadButton->SetInteractable(hasSnapshot);
  lastSaveTimeText->text = hasSnapshot ? Utility::DateTimeToString(cloud.lastSaveTime) : "----/--/-- --:--:--";
}

void SettingUIController::SignIn(bool explainsFailure) {
  MobileSocialPlatformManager& services = MobileSocialPlatformManager::Instance();
  // When already signed in there is nothing to ask for; the buttons just catch up, without a new
  // probe.
  if (services.IsAuthenticated()) return RefreshSaveLoadButtonState(true);

  const Action afterProbe = [this] {
    LoadingUIController::Instance->CloseUI();
    RefreshSaveLoadButtonState(true);
  };
  LoadingUIController::Instance->SetOnUI();
  // Everything is captured by copy, as the answer may come after SignIn has returned. The flag is
  // set whether or not the sign-in worked.
  services.Authenticate([=](bool isSignedIn) {
    UserData::SetIsAutoSocialAuthenticate(true);
    // afterProbe serves as both callbacks, so a failed probe also closes the loading screen and
    // refreshes the buttons.
    if (isSignedIn)
      return PlatformCloudSave::Instance().GetIsGameData(Constants::iCloudSaveDataKey, afterProbe, afterProbe);
    LoadingUIController::Instance->CloseUI();
    if (explainsFailure) ShowSignInFailedDialog();
  });
}

void SettingUIController::AskToSave() {
  // After a probe that failed there may be a snapshot all the same.
  if (PlatformCloudSave::Instance().isKnownEmpty) return SaveToCloud();
  PopupUIController::Instance->SetOnUI("Popup_Save", "Popup_Save_Text2", "Setting_save", [this] { SaveToCloud(); })
      .SetNegativeButton("Button_No");
}

void SettingUIController::SaveToCloud() {
  // The refresh lets the load button and the time follow PlatformCloudSave's state after the save.
  const auto onSaved = [this] {
    Report("Popup_Saveok");
    RefreshSaveLoadButtonState(true);
  };
  LoadingUIController::Instance->SetOnUI();
  PlatformCloudSave::Instance().SaveToCloud(Constants::iCloudSaveDataKey,
                                            UserData::ObjectToByteArray(*UserData::Instance),
                                            /*autoLogin=*/true, onSaved, [] { Report("Popup_Saveno"); });
}

void SettingUIController::AskToLoad() {
  PopupUIController::Instance->SetOnUI("Popup_Load", "Popup_Load_Text2", "Setting_load", [this] { LoadFromCloud(); })
      .SetNegativeButton("Button_No");
}

void SettingUIController::LoadFromCloud() {
  const auto onLoaded = [](const Bytes& bytes) {
    // Bytes that are not a record make OverwriteData throw, so that path reports the failure and
    // leaves before the lobby is refreshed.
    try {
      UserData::OverwriteData(bytes);
    } catch (const std::runtime_error& error) {
      Log("The cloud snapshot is not a record: {}", error.what());
      return Report("Popup_Loadno");
    }
    Report("Popup_Loadok");
    ShowLoadedRecord();
  };
  LoadingUIController::Instance->SetOnUI();
  PlatformCloudSave::Instance().LoadFromCloud(Constants::iCloudSaveDataKey, /*autoLogin=*/true, onLoaded,
                                              [] { Report("Popup_Loadno"); });
}

void SettingUIController::ShowLoadedRecord() {
  // Bound after OverwriteData has run, so the tank choices below come from the loaded record.
  const UserData& record = *UserData::Instance;
  MainUIController::Instance->RefreshFromRecord();
  InGameManager& game = *InGameManager::Instance;
  game.SelectTank(record.selectedTankIndex);
  game.SelectSubTank(record.firstSubTankIndex, record.secondSubTankIndex);
  game.SetSubTankPosToAngleState();
}

}  // namespace brakkon
