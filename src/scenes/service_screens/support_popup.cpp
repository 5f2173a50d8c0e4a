/*
 * Builds the support modal, with the player's id in a well and two buttons side by side below. The
 * id label and both buttons are handed to the controller, which does the rest. Only the support
 * button depends on the settings.
 */
#include "platform/core/platform.h"
#include "platform/storage/settings.h"
#include "scenes/service_screens/service_screens.h"
#include "scenes/ui/kit.h"
#include "services/user_support_popup_ui_controller.h"

namespace brakkon {

void BuildSupportPopup() {
  auto [popup, body, title] =
      AddModal<UserSupportPopupUIController>("UserSupportPopupUIController", CanvasOrder::Support,
                                             {.size = {760, 450}, .titleKey = "Support_title", .icon = "ui/support"});
  AddKeyLabel(body, "Support_info", {{0, 76}, {680, 110}}, {.color = palette::kBodyText, .wrap = true});
  popup.userIdText = &AddKeyLabel(AddWell(body, {{0, -36}, {660, 68}}), "Support_id", Fill(12),
                                  {.size = text_size::kHeading, .color = palette::kGold});

  // Centred on -171 and 171, buttons of this width leave a gap of 24 between them.
  constexpr Vec2 kButtonSize{318, 78};
  popup.supportButton = AddButton(body, "supportButton", {{-171, -150}, kButtonSize},
                                  {.color = ButtonColor::Navy, .icon = "ui/help", .key = "Support_centre"});
  // The button needs a help centre to open, so it is disabled where no host is configured.
  popup.supportButton->SetInteractable(!Outside().settings->helpCentreHost.empty());
  popup.processButton =
      AddButton(body, "processButton", {{171, -150}, kButtonSize}, {.icon = "ui/gift", .key = "Support_claim"});
}

}  // namespace brakkon
