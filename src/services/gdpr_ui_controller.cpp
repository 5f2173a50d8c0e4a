/*
 * Runs the consent popup and the cover that hides the game after a refusal. SetOnUI either
 * finishes at once or opens the popup in one of two forms: at launch the player can only agree or
 * read more, while from the settings they can also refuse. Every answer ends in CloseUI, except a
 * refusal on Android, which quits the game. Elsewhere a refusal raises the cover and brings back
 * the launch form, whose closing lifts it.
 */
#include "services/gdpr_ui_controller.h"

#include "data/android_back_button_manager.h"
#include "data/audio_manager.h"
#include "data/localization_parsing_manager.h"
#include "data/user_data.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/online/device.h"
#include "platform/online/http.h"
#include "platform/storage/settings.h"
#include "screens/popup_ui_controller.h"
#include "screens/settings/setting_ui_controller.h"
#include "services/maker_servers.h"

namespace brakkon {
namespace {

constexpr float kButtonSpacing = 350;
constexpr float kReopenDelay = 1;

void PlaceAt(Button* button, float x) { button->Owner().SetLocalPosition({x, button->Owner().LocalPosition().y, 0}); }

}  // namespace

void GDPR_UIController::Awake() {
  BecomeInstance();
  canvas->SetEnabled(false);
}

void GDPR_UIController::Start() {
  OnClick(learnMoreButton, [] {
    Outside().device->OpenUrl(
        MakeUrl("http", Outside().settings->consentHost, "/GdprServer/aosdesc.html", kMakerServerPort));
  });
  OnClick(agreeButton, [this] {
    UserData::SetIsAgreeGDPR(true);
    CloseUI();
  });
  OnClick(disagreeButton, [this] { AskToRefuse(); });
}

void GDPR_UIController::SetOnUI(bool isAppLaunchOpen, Action close) {
  AudioManager::Instance->PlayPopupSfx();
  Log("GDPR AGREE : {}", UserData::GetIsAgreeGDPR() ? "True" : "False");
  if (isAppLaunchOpen && UserData::GetIsAgreeGDPR()) return Call(close);
  // Outside the EU consent is recorded as given without asking, and the caller goes on at once.
  if (!LocalizationParsingManager::IsEUCountry()) {
    UserData::SetIsAgreeGDPR(true);
    return Call(close);
  }
  canvas->SetEnabled(true);
  OnClose = std::move(close);
  PlaceButtons(isAppLaunchOpen);
  AndroidBackButtonManager::Instance->SetBackButtonEvent(
      {this, isAppLaunchOpen ? &GDPR_UIController::AppLaunchOpenBackButtonEvent : &GDPR_UIController::BackButtonEvent});
}

// Centres the visible buttons. At launch the two stand at -175 and 175, and the third is hidden at
// 525. In the settings the three stand at -350, 0 and 350.
void GDPR_UIController::PlaceButtons(bool isAppLaunchOpen) {
  const float first = isAppLaunchOpen ? -kButtonSpacing / 2 : -kButtonSpacing;
  PlaceAt(learnMoreButton, first);
  PlaceAt(agreeButton, first + kButtonSpacing);
  PlaceAt(disagreeButton, first + 2 * kButtonSpacing);
  SetShown(disagreeButton, !isAppLaunchOpen);
}

void GDPR_UIController::CloseUI() {
  canvas->SetEnabled(false);
  Call(OnClose);
  // Which of the two handlers was set is not remembered, so both are removed.
  AndroidBackButtonManager::Instance->RemoveBackButtonEvent({this, &GDPR_UIController::BackButtonEvent});
  AndroidBackButtonManager::Instance->RemoveBackButtonEvent({this, &GDPR_UIController::AppLaunchOpenBackButtonEvent});
}

void InGameCIController::Show(bool isShown) {
  canvas->SetEnabled(isShown);
  uiAnchor->SetActive(isShown);
}

// Leaving the game is the only way past the launch popup without agreeing, so the back button must
// not close it.
void GDPR_UIController::AppLaunchOpenBackButtonEvent() { Engine::Current().Quit(); }

void GDPR_UIController::AskToRefuse() {
  PopupUIController::Instance->SetOnUI("Popup_GDPR_N_title", "Popup_GDPR_N_txt", "Button_Yes", [this] { Refuse(); })
      .SetNegativeButton("Button_No")
      .SetPositiveButtonText(Localized("Consent_yes"))
      .SetNegativeButtonText(Localized("Consent_no"));
}

void GDPR_UIController::Refuse() {
  // Has to come before the popup reopens, since the launch form returns early for a player who has
  // agreed.
  UserData::SetIsAgreeGDPR(false);
  if (Outside().device->Kind() == PlatformKind::Android) return Engine::Current().Quit();
  // The cover goes up before the popup and the settings close, so the game is not left open to the
  // player during the delay.
  InGameCIController::Instance->SetOnUI();
  CloseUI();
  SettingUIController::Instance->CloseUI();
  Invoke(kReopenDelay, [this] { SetOnUI(/*isAppLaunchOpen=*/true, [] { InGameCIController::Instance->CloseUI(); }); });
}

}  // namespace brakkon
