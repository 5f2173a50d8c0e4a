/*
 * Gathers two agreements on one canvas. SetOnUI either calls back at once or lays out both texts
 * and shows them; each button then goes through Toggle, and once both ticks are on, the push
 * consent dialog leads through CloseUI to the stored callback.
 */
#include "services/term_ui_controller.h"

#include "data/audio_manager.h"
#include "data/user_data.h"
#include "platform/core/platform.h"
#include "platform/online/device.h"
#include "platform/ui/text.h"
#include "screens/settings/setting_ui_controller.h"

namespace brakkon {

void TermUIController::Awake() {
  BecomeInstance();
  canvas->SetEnabled(false);
}

void TermUIController::Start() {
  for (const Document* document : {&policy, &terms})
    OnClick(document->agreeButton, [this, document] { Toggle(*document); });
}

void TermUIController::SetOnUI(Action close) {
  if (Outside().device->Language() != "ko" || UserData::GetIsPolicyAgree()) {
    UserData::SetIsPolicyAgree(true);
    return Call(close);
  }
  // Push stays off until Toggle finds both boxes ticked.
  UserData::SetIsPushOnOff(false);
  AudioManager::Instance->PlayPopupSfx();
  canvas->SetEnabled(true);
  OnClose = std::move(close);
  LayOut(policy);
  LayOut(terms);
}

void TermUIController::LayOut(const Document& document) {
  float height = 0;
  for (Text* text : document.texts) {
    // Heights of 100 and 50 put the texts at 0 and -100, and the content becomes 150 high.
    text->SetPosition({0, -height});
    text->size.y = text->PreferredHeight();
    height += text->size.y;
  }
  document.scrollContent->size.y = height;
}

void TermUIController::Toggle(const Document& document) {
  document.checkImage->SetEnabled(!document.checkImage->Enabled());
  if (!policy.checkImage->Enabled() || !terms.checkImage->Enabled()) return;
  UserData::SetIsPushOnOff(true);
  ShowPushConsentDialog(true, [this] { CloseUI(); });
}

void TermUIController::CloseUI() {
  canvas->SetEnabled(false);
  UserData::SetIsPolicyAgree(true);
  Call(OnClose);
}

}  // namespace brakkon
