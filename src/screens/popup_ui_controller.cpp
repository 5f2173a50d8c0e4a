/*
 * Refills one shared dialog for each use. SetOnUI resets it to a lone OK button, and the calls
 * chained after it show further buttons, move the layout or overwrite texts; made before it, they
 * would be undone. The listeners are bound once and look up the stored actions when tapped.
 */
#include "screens/popup_ui_controller.h"

#include "platform/ui/text.h"

namespace brakkon {
namespace {

// The button needs a localized label among its children, since the result is dereferenced at once.
LocalizationTextSetting& LabelOf(Button* button) { return *button->Owner().GetInChildren<LocalizationTextSetting>(); }

void Offer(Button* button, std::string key) {
  SetShown(button, true);
  LabelOf(button).ChangeKey(std::move(key));
}

}  // namespace

void PopupUIController::Awake() {
  Screen::Awake();
  // Read before SetOnUI first moves the button to the single place; SetNegativeButton brings it
  // back here.
  okButtonPos = okButton->Owner().LocalPosition();
  singleButtonPos = singleButtonAnchor->LocalPosition();
}

void PopupUIController::BindButtons() {
  BindChoice(okButton, okButtonEvent);
  BindChoice(cancelButton, cancelButtonEvent);
  BindChoice(thirdButton, thirdButtonEvent);
  BindChoice(adButton, adButtonEvent);
  BindChoice(gemButton, gemButtonEvent);
}

// The reference has to be to a member that lives as long as the button. Through it a tap finds the
// action stored last, where a copy made at binding time would stay empty.
void PopupUIController::BindChoice(Button* button, const Action& event) {
  OnClick(button, [this, &event] {
    // Copied first, since OnClose may put the dialog to its next use.
    const Action chosen = event;
    // Closing comes before the action, so that an action which opens this dialog again does not
    // have it closed under it.
    CloseUI();
    Call(chosen);
  });
}

PopupUIController& PopupUIController::SetOnUI(std::string titleKey, std::string scriptKey, std::string okButtonStrKey,
                                              Action okButtonAction) {
  Open();
  uiAnchor->SetLocalPosition(kZero);
  titleText->ChangeKey(std::move(titleKey));
  scriptText->ChangeKey(std::move(scriptKey));
  Offer(okButton, std::move(okButtonStrKey));
  okButton->Owner().SetLocalPosition(singleButtonPos);
  okButtonEvent = std::move(okButtonAction);
  // These are only hidden. The actions stored for cancel, third, ad and gem stay until the call
  // that shows the button replaces them.
  for (Button* button : {cancelButton, closeButton, thirdButton, adButton, gemButton}) SetShown(button, false);
  return *this;
}

PopupUIController& PopupUIController::SetNegativeButton(std::string buttonStrKey, Action buttonAction) {
  okButton->Owner().SetLocalPosition(okButtonPos);
  Offer(cancelButton, std::move(buttonStrKey));
  cancelButtonEvent = std::move(buttonAction);
  return *this;
}

PopupUIController& PopupUIController::SetThirdButton(std::string buttonStrKey, Action buttonAction) {
  // Moves the body from 0 to 80 upwards; the next SetOnUI puts it back.
  uiAnchor->SetLocalPosition(kUp * ThreeButtonUIOffsetY);
  Offer(thirdButton, std::move(buttonStrKey));
  thirdButtonEvent = std::move(buttonAction);
  return *this;
}

PopupUIController& PopupUIController::SetIsCloseButtuon(bool isCloseButtonOn) {
  SetShown(closeButton, isCloseButtonOn);
  return *this;
}

PopupUIController& PopupUIController::SetModeAbilityResetButton(Action adButtonAction, Action gemButtonAction) {
  for (Button* button : {okButton, cancelButton}) SetShown(button, false);
  for (Button* button : {adButton, gemButton}) SetShown(button, true);
  adButtonEvent = std::move(adButtonAction);
  gemButtonEvent = std::move(gemButtonAction);
  return *this;
}

PopupUIController& PopupUIController::SetScriptText(std::string text) {
  // Writes past the key straight into the text, so it has to come after SetOnUI has set the key.
  scriptText->text->text = std::move(text);
  return *this;
}

PopupUIController& PopupUIController::SetPositiveButtonText(std::string text) {
  LabelOf(okButton).text->text = std::move(text);
  return *this;
}

PopupUIController& PopupUIController::SetNegativeButtonText(std::string text) {
  // Has to follow SetNegativeButton, which sets this label by key.
  LabelOf(cancelButton).text->text = std::move(text);
  return *this;
}

void ShowSignInFailedDialog() {
  PopupUIController::Instance->SetOnUI("Popup_Gamecenter", "Popup_Gamecenter_txt", "Button_Ok");
}

void ShowNetworkDialog() {
  PopupUIController::Instance->SetOnUI("Popup_Network_Title", "Popup_Network_Text", "Button_Ok");
}

}  // namespace brakkon
