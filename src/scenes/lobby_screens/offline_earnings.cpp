/*
 * Lays out the popup for gold earned while away: the amount, a gauge with the time written over
 * it, and two buttons to collect. The modal is made without a close button, so okButton and
 * adButton are its only ways on, and the controller needs both.
 */
#include "scenes/lobby_screens/lobby.h"
#include "scenes/ui/kit.h"
#include "screens/lobby/offline_gold_ui_controller.h"

namespace brakkon {

void BuildOfflineEarnings() {
  auto [popup, body, title] = AddModal<OfflineGoldUIController>(
      "OfflineGoldUIController", CanvasOrder::OfflineEarnings,
      {.size = {700, 560}, .titleKey = "Offline_title", .icon = "ui/moon", .closeButton = false});
  AddRays(body, {0, 108}, 240);
  AddIcon(body, "shop/gold_2", {{0, 108}, {170, 170}});
  popup.goldText = &AddLabel(body, {}, {{0, -8}, {620, 56}}, {.size = text_size::kLarge, .color = palette::kGold});
  AddKeyLabel(body, "Offline_info", {{0, -64}, {620, 52}}, {.size = 22, .color = palette::kBodyText, .wrap = true});

  // The label is a child of the gauge and fills it, so the time stays centred on the bar wherever
  // the gauge is moved.
  Gauge& gauge = AddGauge(body, {{0, -120}, {560, 34}}, palette::kSky);
  popup.timeGaugeFgImage = &gauge;
  popup.timeText = &AddLabel(gauge, {}, Fill(), {.size = text_size::kSmall, .outlined = true});

  constexpr Vec2 kButtonSize{290, 80};
  popup.okButton =
      AddButton(body, "okButton", {{-157, -210}, kButtonSize}, {.color = ButtonColor::Navy, .key = "Button_Ok"});
  popup.adButton =
      AddRewardButton(body, "adButton", {{157, -210}, kButtonSize}, {.icon = "ui/gold", .key = "Offline_bonus"});
}

}  // namespace brakkon
