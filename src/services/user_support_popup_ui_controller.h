#pragma once

#include "screens/panel_controller.h"

namespace brakkon {

class LocalizationTextSetting;
struct HttpResponse;

// Shows the identifier by which the support staff know a player, and claims the gems that they have granted to it.
class UserSupportPopupUIController : public Screen<UserSupportPopupUIController> {
 public:
  void SetOnUI();
  // The claim goes on after the popup has closed.
  void OnStartKarvexDoorCheck();

  Button* processButton = nullptr;
  Button* supportButton = nullptr;
  LocalizationTextSetting* userIdText = nullptr;

 private:
  static void Credit(const HttpResponse& response);

  void BindButtons() override;
};

}  // namespace brakkon
