/*
 * Builds the reward screen: three tabs over one row of chests that stand along a progress bar. The
 * tabs share the chests, bar and labels, so switching tabs means refilling the same widgets. A
 * chest's place comes from the controller's fillAmounts, the same scale that the bar is drawn to,
 * which keeps each star at the point where the bar reaches it. Every chest holds its available and
 * received looks at once, for the controller to switch between.
 */
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "scenes/lobby_screens/lobby.h"
#include "scenes/ui/kit.h"
#include "screens/lobby/ad_gift_ui_controller.h"

namespace brakkon {
namespace {

constexpr float kBarLength = 900;
constexpr float kBarStart = -470;
constexpr float kBarY = -196;

AdGiftUIController::Tab AddTab(Host body, std::string name, float x, std::string icon, std::string key) {
  const Box box{{x, 160}, {300, 60}};
  ButtonLook look{.color = ButtonColor::Navy, .icon = std::move(icon), .key = std::move(key), .textSize = 24};
  Button* button = AddButton(body, std::move(name), box, look);
  // Only the colour changes between the two looks, so the inert purple copy covers the navy button
  // exactly and reads as the same tab, lit up.
  look.color = ButtonColor::Purple;
  Object& selected = MakeInert(AddButton(body, "SelectedTab", box, look));
  // The notice dot hangs from a group of its own with the tab's box, not from either look, so it
  // doesn't depend on which one is showing.
  return {.button = button, .notiImage = &AddNoticeDot(AddGroup(body, "Notice", box)), .selectedUI = &selected};
}

AdGiftUIController::Chest AddChest(Host body, int index) {
  // Entry 0 is skipped, so fillAmounts needs one entry more than there are chests. A fill of 0.5
  // gives -470 + 450 = -20, the middle of the bar.
  const float x = kBarStart + kBarLength * AdGiftUIController::fillAmounts[index + 1];
  const auto [button, card] = AddBareButton(body, fmt::format("receiveButton{}", index), {{x, -44}, {180, 236}});
  constexpr Box kChestPicture{{0, 52}, {120, 120}};
  constexpr Box kFooter{{0, -88}, {152, 38}};
  AddRaisedPanel(card, Fill());

  AdGiftUIController::Chest chest{.receiveButton = &button};
  chest.availableUI = &AddGroup(card, "Available");
  AddSelectionFrame(*chest.availableUI, Fill(-7));
  AddRays(*chest.availableUI, kChestPicture.at, 170);
  Shape& claim = AddBadge(*chest.availableUI, kFooter, palette::kGold);
  AddKeyLabel(claim, "Rewardchest_claim", Fill(7), {.size = 22, .color = palette::kWell});
  Pulse(claim);

  // Art is numbered from 1, so index 0 uses chest_1.
  AddIcon(card, fmt::format("shop/chest_{}_closed", index + 1), kChestPicture);
  chest.rewardImage = &AddSwitchIcon(card, {"ui/gold", "ui/gem", "ui/gear", "tanks/gatling", "tanks/gatling_mk2"},
                                     {{-52, -36}, {52, 42}});
  chest.rewardText =
      &AddLabel(card, {}, {{28, -36}, {104, 52}}, {.size = 24, .align = HorizontalAlign::Left, .wrap = true});

  // Fills the whole card, so the closed chest and its reward are hidden once this is shown.
  Plate& received = AddPanel(card, Fill(), {.fill = palette::kWell, .shadow = false});
  AddIcon(received, fmt::format("shop/chest_{}_open", index + 1), {{0, 36}, kChestPicture.size},
          kWhite.WithAlpha(0.55f));
  AddIcon(received, "ui/claimed", {{0, -66}, {56, 56}});
  chest.receivedUI = &received.Owner();

  Plate& mark = AddPill(body, {{x, kBarY}, {44, 44}});
  // A dark star lies under the bright one in the same box. As pointImage fills from the side, the
  // dark one shows the part still to be earned.
  AddIcon(mark, "ui/star", Fill(7), kBlack.WithAlpha(0.45f));
  chest.pointImage = &AddIcon(mark, "ui/star", Fill(7));
  chest.pointImage->style.fillMode = FillMode::Horizontal;
  chest.requiredCountText =
      &AddLabel(body, {}, {{x, kBarY - 42}, {120, 28}}, {.size = 22, .color = palette::kBodyText});
  // Placed on the body, not the card, so it uses the body's coordinates. The chest picture is
  // centred at -44 + 52 = 8 there, close to this 0.
  chest.receiveFx = &AddRewardBurst(body, {x, 0});
  return chest;
}

}  // namespace

void BuildRewardChests() {
  auto [screen, body, title] =
      AddModal<AdGiftUIController>("AdGiftUIController", CanvasOrder::Rewards,
                                   {.size = {1160, 560}, .titleKey = "Rewardchest_title", .icon = "ui/chest_closed"});
  screen.tabs = {AddTab(body, "adTabButton", -316, "ui/gift", "Rewardchest_tab_bonuses"),
                 AddTab(body, "stageTabButton", 0, "ui/flag", "Rewardchest_tab_stages"),
                 AddTab(body, "modeTabButton", 316, "ui/challenge", "Rewardchest_tab_challenges")};
  screen.tabInfoText = &AddKeyLabel(body, {}, {{0, 103}, {1080, 32}}, {.size = 22, .color = palette::kQuiet});

  // A gauge is placed by its centre, hence the start plus half the length: -20.
  screen.gaugeFgImage = &AddGauge(body, {{kBarStart + kBarLength / 2, kBarY}, {kBarLength, 22}}, palette::kGold);
  screen.countText =
      &AddLabel(AddPill(body, {{-496, kBarY}, {116, 44}}), {}, Fill(8), {.size = 22, .color = palette::kGold});
  screen.currentCountText = &AddKeyLabel(body, "Rewardchest_count", {{-512, -44}, {88, 150}},
                                         {.size = 18, .color = palette::kQuiet, .wrap = true});
  for (int i = 0; i < std::ssize(screen.chests); ++i) screen.chests[i] = AddChest(body, i);
}

}  // namespace brakkon
