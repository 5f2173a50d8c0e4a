/*
 * Creates three screens at start-up and wires each to its controller. BuildSharedScreens runs one
 * builder per screen. A builder first makes the canvas and the controller, then adds widgets from
 * the ui kit and stores their pointers in the controller's public fields, which is how the
 * controller later reaches them. The dialog and the busy overlay come from AddModal and so start
 * hidden, while the currency bar sits on a plain canvas that starts shown. Widgets added later lie
 * over earlier ones, so the order of the calls inside a builder matters.
 */
#include "scenes/ui/shared_screens.h"

#include "data/constants.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/kit.h"
#include "screens/gold_and_gem_ui_controller.h"
#include "screens/loading_ui_controller.h"
#include "screens/popup_ui_controller.h"

namespace brakkon {
namespace {

// Neighbouring counters start 176 + 14 = 190 apart. The balloon in BuildCurrencyBar is placed by
// hand to suit this size, so change them together.
constexpr Vec2 kCounterSize{176, 52};
constexpr float kCounterGap = 14;

// There are only two slots in the button row, and two buttons are built for each: cancelButton and
// adButton on the left, okButton and gemButton on the right. If both buttons of a slot are active,
// the later one covers the earlier.
void BuildDialog() {
  auto [dialog, body, title] = AddModal<PopupUIController>("PopupUIController", CanvasOrder::Dialog,
                                                           {.size = {680, 400}, .titleKey = "Popup_Network_Title"});
  dialog.uiAnchor = &body;
  // Not null, because the look above names a title key.
  dialog.titleText = title;
  dialog.scriptText =
      &AddKeyLabel(body, {}, {{0, 14}, {600, 184}}, {.size = 27, .color = palette::kBodyText, .wrap = true});

  // With centres at -148 and 148 and a width of 268, the buttons span -282 to -14 and 14 to 282,
  // which leaves a gap of 28.
  constexpr Vec2 kButtonSize{268, 78};
  constexpr Box kLeft{{-148, -136}, kButtonSize};
  constexpr Box kRightSide{{148, -136}, kButtonSize};
  // Takes its height from kLeft, so it stays level with the row when that moves.
  dialog.singleButtonAnchor = &AddGroup(body, "SingleButtonAnchor", {{0, kLeft.at.y}});
  dialog.okButton = AddButton(body, "okButton", kRightSide, {.key = "Button_Ok"});
  dialog.cancelButton = AddButton(body, "cancelButton", kLeft, {.color = ButtonColor::Navy, .key = "Button_No"});
  dialog.thirdButton =
      AddButton(body, "thirdButton", {{0, -262}, {420, 72}}, {.color = ButtonColor::Navy, .key = "Button_No"});
  dialog.adButton = AddRewardButton(body, "adButton", kLeft,
                                    {.color = ButtonColor::Green, .icon = "ui/reroll", .key = "Button_Free"});
  // The price is turned into text once, here, so a later change of cost would have to be written
  // to the button.
  dialog.gemButton = AddButton(body, "gemButton", kRightSide,
                               {.color = ButtonColor::Purple,
                                .currency = "ui/gem",
                                .price = std::to_string(Constants::challengeModeAbilityRefreshCost)});
}

void BuildBusyOverlay() {
  // No size means no panel, and no close button means the player can't dismiss it. The default dim
  // stays on and keeps touches from what lies below.
  Object& body = AddModal<LoadingUIController>("LoadingUIController", CanvasOrder::Busy, {.closeButton = false}).body;
  Plate& disc = AddPill(body, {.size = {136, 136}});
  Spin(AddIcon(disc, "ui/spinner", Fill(24), palette::kGold), 320);
}

struct Counter {
  Button* button;
  Text* count;
};

// `place` counts from the right.
Counter AddCounter(Host bar, std::string name, int place, std::string_view art, bool leadsToShop) {
  // Places 0, 1 and 2 give right margins of 24, 214 and 404.
  const Vec2 margin{24 + place * (kCounterSize.x + kCounterGap), 18};
  const auto [button, look] = AddBareButton(bar, std::move(name), Docked(anchor::kTopRight, margin, kCounterSize));
  AddPill(look, Fill());
  AddIcon(look, art, Docked(anchor::kLeft, {7, 0}, {40, 40}));
  if (leadsToShop) {
    // Centred on x = 42, the badge overlaps the right end of the icon, which spans 7 to 47, and
    // ends at 53, just before the count's box begins at 58.
    AddIcon(AddBadge(look, {{42, -13}, {22, 22}, anchor::kLeft}, palette::kGreen), "ui/plus", Fill(5), palette::kWell);
  }
  // Right-aligned, so a longer number grows towards the icon and its last digit stays put.
  Text& count = AddLabel(look, {}, Docked(anchor::kRight, {18, 0}, {100, 36}), {.align = HorizontalAlign::Right});
  return {&button, &count};
}

void BuildCurrencyBar() {
  Canvas& canvas = AddCanvas("GoldAndGemUIController", CanvasOrder::CurrencyBar);
  auto& bar = canvas.Owner().Add<GoldAndGemUIController>();
  bar.canvas = &canvas;

  const Counter gold = AddCounter(canvas, "goldShopButton", 2, "ui/gold", /*leadsToShop=*/true);
  bar.goldShopButton = gold.button;
  bar.goldText = gold.count;
  bar.goldSfx = &AddSound(canvas.Owner(), sound::kGoldTick);

  const Counter gems = AddCounter(canvas, "gemShopButton", 1, "ui/gem", /*leadsToShop=*/true);
  bar.gemShopButton = gems.button;
  bar.gemText = gems.count;
  bar.gemSfx = &AddSound(canvas.Owner(), sound::kGemTick);
  // The controller gets the dot's object rather than its Shape, so that it can switch the whole
  // dot on and off.
  bar.gemBonusNotiImage = &AddNoticeDot(*gems.button).Owner();
  bar.gemBonusNotiImage->SetActive(false);

  const Counter gears = AddCounter(canvas, "gearInfoButton", 0, "ui/gear", /*leadsToShop=*/false);
  bar.gearInfoButton = gears.button;
  bar.gearText = gears.count;
  // The balloon's middle is 24 + 183 = 207 from the right edge and the gear counter's is 24 + 88 =
  // 112, so a tail 95 to the right of the middle points at the counter.
  bar.gearInfoUI = &AddBalloon(canvas, "Gear_info", Docked(anchor::kTopRight, {24, 88}, {366, 104}), 95);
}

}  // namespace

void BuildSharedScreens() {
  BuildDialog();
  BuildBusyOverlay();
  BuildCurrencyBar();
}

}  // namespace brakkon
