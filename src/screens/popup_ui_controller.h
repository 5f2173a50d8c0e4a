#pragma once

#include <string>

#include "data/localization_text_setting.h"
#include "platform/ui/widget.h"
#include "screens/panel_controller.h"

namespace brakkon {

// The one dialog that every message and question of the game shares. Calls chain: open it, then add buttons.
// A button closes the dialog and then runs its action; the close button and the back key run none.
class PopupUIController : public Screen<PopupUIController> {
 public:
  static constexpr float ThreeButtonUIOffsetY = 80;

  // Shows the OK button alone. An empty title key shows no title.
  PopupUIController& SetOnUI(std::string titleKey, std::string scriptKey, std::string okButtonStrKey,
                             Action okButtonAction = {});
  PopupUIController& SetNegativeButton(std::string buttonStrKey, Action buttonAction = {});
  PopupUIController& SetThirdButton(std::string buttonStrKey, Action buttonAction = {});
  PopupUIController& SetIsCloseButtuon(bool isCloseButtonOn);
  // Puts a button for an ad and one for gems in place of OK and cancel.
  PopupUIController& SetModeAbilityResetButton(Action adButtonAction, Action gemButtonAction);

  // These take finished texts, not keys.
  PopupUIController& SetScriptText(std::string text);
  PopupUIController& SetPositiveButtonText(std::string text);
  PopupUIController& SetNegativeButtonText(std::string text);

  void Awake() override;

  Object* uiAnchor = nullptr;
  LocalizationTextSetting* titleText = nullptr;
  LocalizationTextSetting* scriptText = nullptr;
  Button* okButton = nullptr;
  Button* cancelButton = nullptr;
  Button* thirdButton = nullptr;
  Button* adButton = nullptr;
  Button* gemButton = nullptr;
  // Marks the place of the OK button when it is alone.
  Object* singleButtonAnchor = nullptr;

 private:
  void BindButtons() override;
  void BindChoice(Button* button, const Action& event);

  Vec3 okButtonPos;
  Vec3 singleButtonPos;
  Action okButtonEvent;
  Action cancelButtonEvent;
  Action thirdButtonEvent;
  Action adButtonEvent;
  Action gemButtonEvent;
};

// Says that the network could not be reached.
void ShowNetworkDialog();
void ShowSignInFailedDialog();

}  // namespace brakkon
