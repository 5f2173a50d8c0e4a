/*
 * Wires the settings screen and keeps its switches in step with the stored state. Start sets the
 * first look of the scene, while SetOnUI refreshes at each opening what may change elsewhere:
 * reminders, the consent button and the cloud buttons. The switches write the new state first and
 * then redraw from the stored value. Sign-in, saving and loading are only started from here.
 */
#include "screens/settings/setting_ui_controller.h"

#include "data/audio_manager.h"
#include "data/localization_parsing_manager.h"
#include "data/user_data.h"
#include "platform/core/platform.h"
#include "platform/online/device.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "screens/popup_ui_controller.h"
#include "screens/settings/language_select_ui_controller.h"
#include "screens/settings/tutorial_ui_controller.h"
#include "screens/sprite_change_controller.h"
#include "services/gdpr_ui_controller.h"
#include "services/mobile_social_platform_manager.h"
#include "services/user_support_popup_ui_controller.h"

namespace brakkon {

// The flag serves as the look's index: false gives 0, true gives 1.
void SettingUIController::MuteToggle::Show(bool isMute) const {
  buttonSprite->SetSprite(isMute);
  iconSprite->SetSprite(isMute);
}

void SettingUIController::Start() {
  bgm.Show(AudioManager::Instance->IsBgmMute());
  sfx.Show(AudioManager::Instance->IsSfxMute());
  Screen::Start();
  versionText->text = "v" BRAKKON_VERSION;
  // Placeholders until SetOnUI calls RefreshSaveLoadButtonState, which sets both the time and the
  // load button.
  lastSaveTimeText->text = "NO DATA";
  loadButton->SetInteractable(false);
}

void SettingUIController::BindButtons() {
  AudioManager* audio = AudioManager::Instance;
  OnClick(bgm.button, [this, audio] {
    audio->SetMute(!audio->IsBgmMute());
    bgm.Show(audio->IsBgmMute());
  });
  // Heard when the effects have just been switched on.
  OnTap(sfx.button, kClickAfter, [this, audio] {
    audio->SetSfxMute(!audio->IsSfxMute());
    sfx.Show(audio->IsSfxMute());
  });
  OnTap(howToPlayButton, kSilent, [] { TutorialUIController::Instance->SetOnUI(); });
  OnTap(languageButton, kSilent, [] { LanguageSelectUIController::Instance->SetOnUI(); });
  OnTap(helpButton, kSilent, [] { UserSupportPopupUIController::Instance->SetOnUI(); });
  OnClick(gdprButton, [] { GDPR_UIController::Instance->SetOnUI(/*isAppLaunchOpen=*/false); });
  OnClick(facebookButton, [] { Outside().device->OpenUrl(Outside().settings->socialPageUrl); });
  OnClick(pushButton, [this] { TogglePush(); });
  // Both platforms share one path; only the iOS button passes true, so that a failed sign-in ends
  // in a dialog there.
  OnClick(aosAuthenticateButton, [this] { SignIn(/*explainsFailure=*/false); });
  OnClick(iosAuthenticateButton, [this] { SignIn(/*explainsFailure=*/true); });
  OnClick(saveButton, [this] { AskToSave(); });
  OnClick(loadButton, [this] { AskToLoad(); });
}

void SettingUIController::SetOnUI() {
  Open();
  // The terms popup may have changed this since the scene started.
  SetPushButtonState();
  SetShown(gdprButton, LocalizationParsingManager::IsEUCountry());
  RefreshSaveLoadButtonState(MobileSocialPlatformManager::Instance().IsAuthenticated());
}

void SettingUIController::SetPushButtonState() {
  onUI->SetActive(UserData::GetIsPushOnOff());
  offUI->SetActive(!UserData::GetIsPushOnOff());
}

void SettingUIController::TogglePush() {
  const bool isOn = !UserData::GetIsPushOnOff();
  // Stored before the redraw, because SetPushButtonState reads UserData rather than taking a
  // value.
  UserData::SetIsPushOnOff(isOn);
  if (LocalizationParsingManager::Instance->GetCurrentSystemLanguage() == LanguageType::Korean)
    ShowPushConsentDialog(isOn);
  SetPushButtonState();
}

void ShowPushConsentDialog(bool isOn, Action onOk) {
  const char* key = isOn ? "Popup_PushYes" : "Popup_PushNO";
  // The same key is looked up again with today's date as its argument, and that text goes into the
  // popup.
  PopupUIController::Instance->SetOnUI({}, key, "Button_Ok", std::move(onOk))
      .SetScriptText(Localized(key, DateTime::Today().ToDateString()));
}

}  // namespace brakkon
