/*
 * Lays out the lobby and hands its working widgets to a single MainUIController. BuildLobby makes
 * the modal first, since everything else hangs from its body, then adds the toolbar, side tiles,
 * escort slots, upgrade cards and the two mode buttons. AddToolbar and AddTiles write straight to
 * the controller, while the other helpers return small structs of pointers for the caller to
 * store. Labels created with an empty text wait for the controller to fill them.
 */
#include "scenes/lobby_screens/lobby.h"

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/kit.h"
#include "screens/lobby/main_ui_controller.h"
#include "services/more_games_ui_controller.h"

namespace brakkon {
namespace {

constexpr float kMargin = 24;
constexpr Vec2 kTileSize{112, 112};

// The small squares at the top left, counted from the corner.
Box ToolbarBox(int place) { return Docked(anchor::kTopLeft, {kMargin + 70 * place, 16}, {58, 60}); }

// The tiles down either side, counted from the top.
Box TileBox(Vec2 corner, int place) { return Docked(corner, {kMargin, 128 + 126 * place}, kTileSize); }

// The prefix goes into every object name, giving aosPlatformUI and iosAchievementButton, for
// example. Without it the two sets would carry the same names.
MainUIController::GameServicesButtons AddGameServices(Host host, const std::string& prefix) {
  Object& group = AddGroup(host, prefix + "PlatformUI");
  return {.group = &group,
          .achievementButton = AddIconButton(group, prefix + "AchievementButton", ToolbarBox(1), "ui/trophy"),
          .rankingButton = AddIconButton(group, prefix + "RankingButton", ToolbarBox(2), "ui/leaderboard")};
}

void AddToolbar(MainUIController& lobby, Host host) {
  // Places are 70 apart and the squares 58 wide, which leaves gaps of 12. Place 3 therefore starts
  // at 24 + 3 * 70 = 234.
  lobby.settingButton = AddIconButton(host, "settingButton", ToolbarBox(0), "ui/settings");
  // Both platform sets take places 1 and 2, so they lie on top of each other and only one group
  // should be on show at a time. Each group is stored whole for that reason.
  lobby.aosPlatformUI = AddGameServices(host, "aos");
  lobby.iosPlatformUI = AddGameServices(host, "ios");
  lobby.moreGameButton = AddIconButton(host, "moreGameButton", ToolbarBox(3), "ui/more_games");
  // Checked once, at build time. Hiding the last square leaves no hole in the row, so a new button
  // should go before it only if that stays true.
  SetShown(lobby.moreGameButton, MoreGamesUIController::HasServer());
}

void AddTiles(MainUIController& lobby, Host host) {
  // Tiles start 128 down and step by 126, so the second one begins at 254, 14 below the end of the
  // first. The right-hand side counts its places from 0 again.
  lobby.shopButton = AddTile(host, "shopButton", TileBox(anchor::kTopLeft, 0), "ui/tanks", "Lobby_tanks");
  const ButtonParts research =
      AddTile(host, "technologyButton", TileBox(anchor::kTopLeft, 1), "ui/research", "Lobby_research");
  lobby.technologyButton = research;
  lobby.technologyNotiUI = &AddNoticeDot(research);

  const ButtonParts chests =
      AddTile(host, "adGiftButton", TileBox(anchor::kTopRight, 0), "ui/chest_closed", "Lobby_rewards");
  lobby.adGiftButton = chests;
  lobby.adGiftFx = &AddSparkles(chests, {{0, 12}, {70, 56}});
  lobby.adGiftNotiImage = &AddNoticeDot(chests);

  const ButtonParts boost = AddTile(host, "bonusButton", TileBox(anchor::kTopRight, 1), "ui/boost", "Lobby_boost");
  lobby.bonusButton = boost;
  // The tile's own caption is kept as well, so that the controller can change it. The multiplier
  // is a separate label over the tile, empty until it is set.
  lobby.bonusButtonText = boost.label;
  lobby.bonusButtonMultiplyText = &AddLabel(boost, {}, Docked(anchor::kBottom, {0, 6}, {104, 56}),
                                            {.size = 22, .color = palette::kGold, .outlined = true});
  lobby.bonusButtonFx = &AddSparkles(boost, {{0, 12}, {70, 56}});
}

MainUIController::UpgradeRow AddUpgradeCard(Host host, int index, std::string_view art, std::string nameKey) {
  constexpr Vec2 kSize{240, 168};
  constexpr Box kButton{{0, -42}, {212, 58}};
  // Cards stand 256 apart, the 240 of their width plus a gap of 16. Card 2 starts at 24 + 512 =
  // 536 and ends at 776.
  Plate& card = AddPanel(host, Docked(anchor::kBottomLeft, {kMargin + (kSize.x + 16) * index, kMargin}, kSize));
  AddIcon(card, art, {{-76, 34}, {66, 66}});
  AddKeyLabel(card, std::move(nameKey), {{8, 56}, {88, 28}}, {.size = 22, .align = HorizontalAlign::Left});

  MainUIController::UpgradeRow row;
  row.levelText = &AddLabel(card, {}, {{82, 55}, {52, 22}},
                            {.size = text_size::kTiny, .color = palette::kQuiet, .align = HorizontalAlign::Right});
  row.statText = &AddLabel(card, {}, {{36, 20}, {144, 40}}, {.size = 34, .align = HorizontalAlign::Left});

  const ButtonParts button =
      AddButton(card, fmt::format("upgradeButton{}", index), kButton, {.color = ButtonColor::Panel});
  row.upgradeButton = button;
  row.goldCostText = &AddAmount(button, "ui/gold", {}, {{-8, 0}, {160, 30}}, {.size = 27});
  row.upgradeAvailableFx =
      &AddIcon(button, "ui/arrow_up", Docked(anchor::kRight, {10, 0}, {26, 26}), palette::kGreen).Owner();
  Pulse(*row.upgradeAvailableFx, 1.25f, 0.9f);

  // The offer is a child of the upgrade button and has its exact size, so it hides the gold cost
  // when switched on. It is stored as a plain object, not as a second button, and starts switched
  // off.
  const ButtonParts offer = AddRewardButton(*button.button, "FreeOffer", {.size = kButton.size},
                                            {.color = ButtonColor::Green, .icon = "ui/star", .key = "Button_Free"});
  row.freeUpgradeUI = &MakeInert(offer);
  row.freeUpgradeUI->SetActive(false);
  // Bursts from the middle of the card's icon, so the two positions have to move together.
  row.boughtFx = &AddRewardBurst(card, {-76, 34}, palette::kGreen);
  return row;
}

// Each stands where its escort does in the lobby's view.
MainUIController::SubTankSlot AddEscortSlot(Host host, const std::string& ordinal, float x) {
  const ButtonParts add =
      AddTile(host, ordinal + "SubTankButton", {{x, 40}, {104, 104}}, "ui/sub_tank", "Lobby_escort");
  // The tile reaches down to -12 and this button up to -48, so the two don't overlap even if both
  // are shown.
  return {
      .addButton = add,
      .changeButton = AddButton(
          host, ordinal + "SubTankChangeButton", {{x, -74}, {148, 52}},
          {.color = ButtonColor::Panel, .icon = "ui/sub_tank", .key = "Lobby_escort", .textSize = text_size::kSmall})};
}

}  // namespace

void BuildLobby() {
  auto [lobby, body, title] = AddModal<MainUIController>("MainUIController", CanvasOrder::Lobby,
                                                         {.closeButton = false, .dim = false, .pops = false});
  lobby.stageText =
      &AddLabel(body, {}, Docked(anchor::kTop, {0, 90}, {520, 76}), {.size = text_size::kHuge, .outlined = true});
  AddToolbar(lobby, body);
  AddTiles(lobby, body);
  lobby.subTankSlots = {AddEscortSlot(body, "first", -300), AddEscortSlot(body, "second", 300)};

  // The place in this list, the card's index and the number in the button's name all have to
  // agree, as the index also sets where the card stands.
  lobby.upgrades = {AddUpgradeCard(body, 0, "ui/heart", "Upgrade_hp"),
                    AddUpgradeCard(body, 1, "ui/attack", "Upgrade_attack"),
                    AddUpgradeCard(body, 2, "ui/income", "Upgrade_gold")};
  // One sound serves all three cards.
  lobby.upgradeSfx = &AddSound(lobby.Owner(), sound::kUpgrade);

  lobby.infiniteModeButton =
      AddButton(body, "infiniteModeButton", Docked(anchor::kBottomRight, {kMargin, 142}, {300, 68}),
                {.color = ButtonColor::Purple, .icon = "ui/challenge", .key = "Lobby_challenge"});
  // This button ends 24 + 106 = 130 above the bottom edge, and the challenge button starts at 142.
  // A taller play button needs that 142 raised too.
  lobby.playButton = AddButton(body, "playButton", Docked(anchor::kBottomRight, {kMargin, kMargin}, {300, 106}),
                               {.key = "Lobby_play", .textSize = 48});
}

}  // namespace brakkon
