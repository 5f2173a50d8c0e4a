/*
 * Shows the player a support id cut from the device identifier, opens the help centre, and claims
 * gems that the reward service holds for that id. The id on the screen and the one in the claim
 * come from the same function, so they agree. A claim raises the loading screen, posts a form and
 * hands the answer to Credit, which takes that screen down on every outcome before it tells the
 * player the result.
 */
#include "services/user_support_popup_ui_controller.h"

#include "data/localization_parsing_manager.h"
#include "data/localization_text_setting.h"
#include "data/user_data.h"
#include "platform/core/platform.h"
#include "platform/online/device.h"
#include "platform/online/http.h"
#include "platform/storage/settings.h"
#include "screens/gold_and_gem_ui_controller.h"
#include "screens/loading_ui_controller.h"
#include "screens/popup_ui_controller.h"
#include "services/maker_servers.h"

namespace brakkon {
namespace {

constexpr size_t kSupportIdLength = 12;

std::string SupportId() {
  const std::string identifier = Outside().device->Identifier();
  return identifier.substr(identifier.size() - kSupportIdLength);
}

void OpenHelpCentre() {
  const bool isKorean = LocalizationParsingManager::Instance->GetCurrentSystemLanguage() == LanguageType::Korean;
  Outside().device->OpenUrl(MakeUrl("https", Outside().settings->helpCentreHost, isKorean ? "/hc/ko" : "/hc/en-us"));
}

}  // namespace

void UserSupportPopupUIController::BindButtons() {
  OnClick(processButton, [this] {
    OnStartKarvexDoorCheck();
    CloseUI();
  });
  OnClick(supportButton, OpenHelpCentre);
}

void UserSupportPopupUIController::SetOnUI() {
  Open();
  userIdText->SetReplacedText("*", SupportId());
}

void UserSupportPopupUIController::OnStartKarvexDoorCheck() {
  const Settings& settings = *Outside().settings;
  LoadingUIController::Instance->SetOnUI();
  Outside().http->Send(
      {.url = MakeUrl("http", settings.rewardServiceHost, "/KarvexGameData/GameReward.aspx", kMakerServerPort),
       .form = {{"idx", SupportId()}, {"gameid", settings.gameId}}},
      [popup = Handle(this)](const HttpResponse& response) {
        // The answer comes later, when the popup may be gone; then nothing is credited.
        if (popup) Credit(response);
      });
}

void UserSupportPopupUIController::Credit(const HttpResponse& response) {
  // A failed request and a body that is no whole number both count as 0, and so end in the refusal
  // below.
  const int amount = response.Succeeded() ? ParseWholeNumber(response.body).value_or(0) : 0;
  LoadingUIController::Instance->CloseUI();
  if (amount <= 0) {
    PopupUIController::Instance->SetOnUI("Popup_HelpNo_title", "Popup_HelpNo_text", "Button_Ok");
    return;
  }
  PopupUIController::Instance->SetOnUI("Popup_HelpYes_title", "Popup_HelpYes_text", "Button_Ok");
  UserData& record = *UserData::Instance;
  record.AddGems(amount);
  GoldAndGemUIController::Instance->SetGemUI(record.gem);
  // Saving comes last, so that it takes in the gems just added.
  UserData::SaveData();
}

}  // namespace brakkon
