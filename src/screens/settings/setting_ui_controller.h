#pragma once

#include "platform/storage/bytes.h"
#include "screens/panel_controller.h"

namespace brakkon {

class SpriteChangeController;
class Text;

// The settings: sound and reminder switches, the ways to help, language, support and consent, and the cloud save.
class SettingUIController : public Screen<SettingUIController> {
 public:
  struct MuteToggle {
    Button* button = nullptr;
    // Look 0 is sound on, look 1 muted.
    SpriteChangeController* buttonSprite = nullptr;
    SpriteChangeController* iconSprite = nullptr;

    void Show(bool isMute) const;
  };

  void SetOnUI();
  void RefreshSaveLoadButtonState(bool isAuth);

  void Start() override;

  MuteToggle bgm;
  MuteToggle sfx;
  Button* howToPlayButton = nullptr;
  Button* languageButton = nullptr;
  Button* helpButton = nullptr;
  Button* gdprButton = nullptr;
  Button* facebookButton = nullptr;
  Button* pushButton = nullptr;
  Object* onUI = nullptr;
  Object* offUI = nullptr;
  Button* aosAuthenticateButton = nullptr;
  Button* iosAuthenticateButton = nullptr;
  Button* saveButton = nullptr;
  Button* loadButton = nullptr;
  Text* lastSaveTimeText = nullptr;
  Text* versionText = nullptr;

 private:
  static void ShowLoadedRecord();

  void BindButtons() override;
  void SetPushButtonState();
  void TogglePush();

  void SignIn(bool explainsFailure);
  void AskToSave();
  void SaveToCloud();
  void AskToLoad();
  void LoadFromCloud();
};

// Confirms, with today's date, that reminders are now on or off. Korean law asks for this.
void ShowPushConsentDialog(bool isOn, Action onOk = {});

}  // namespace brakkon
