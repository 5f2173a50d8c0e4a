#include "platform/core/format.h"
#include "platform/core/log.h"
#include "scenes/service_screens/service_screens.h"
#include "scenes/ui/kit.h"
#include "services/more_games_ui_controller.h"

namespace brakkon {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 2;

// An image still without a picture. By default it fills its host, so a download takes the size of
// the layout and not its own.
RawImage& AddDownload(Host host, std::string name, const Box& box = Fill()) {
  return AddWidget<RawImage>(host.object, std::move(name), box);
}

// These follow the device's language, not the game's, so they are no localised texts.
Object* AddJapaneseTag(Host host, std::string text, const Box& box, Color color = palette::kWell) {
  Shape& tag = AddBadge(host, box, color);
  // The lettering scales with the tag's height: a tag 28 high gets a text size of 15.4. The box
  // therefore needs a real height in `size`.
  AddLabel(tag, std::move(text), Fill(4), {.size = box.size.y * 0.55f});
  return &tag.Owner();
}

MoreGamesUIController::Slot AddSlot(Host body, int index) {
  // Both install tags use this box, so they lie exactly on top of each other.
  constexpr Box kTag{{0, -66}, {150, 28}};
  // Centres the columns around x = 0. Index 5 is column 1, row 1: x = (1 - 1.5) * 230 = -115 and y
  // = 130 - 196 = -66.
  const Vec2 place{(index % kColumns - (kColumns - 1) / 2.0f) * 230, 130 - index / kColumns * 196};
  const auto [button, look] = AddBareButton(body, fmt::format("gameButton{}", index), {place, {180, 180}});
  RawImage& frame = AddDownload(look, "Frame");
  RawImage& game = AddDownload(look, "GameImage", Fill(12));
  return {.button = &button,
          .frameImage = &frame,
          .gameImage = &game,
          .gotItImage = &AddDownload(game, "GotItImage", {.size = {110, 110}}),
          .jpAdInstallImage0 = AddJapaneseTag(game, "広告・入手", kTag),
          .jpAdInstallImage1 = AddJapaneseTag(game, "広告・開く", kTag),
          .jpGotItImage = AddJapaneseTag(game, "入手済み", {{0, 66}, {120, 28}}, palette::kPurple)};
}

struct PictureButton {
  Button* button;
  MoreGamesUIController::Picture picture;
};

PictureButton AddPictureButton(Host host, std::string name, const Box& box, const ButtonLook& standInLook) {
  const auto [button, look] = AddBareButton(host, std::move(name), box);
  Object& standIn = MakeInert(AddButton(look, "StandIn", {.size = box.size}, standInLook));
  return {&button, {&AddDownload(look, "Picture"), &standIn}};
}

}  // namespace

void BuildPromotionPopup() {
  auto [canvas, body] = AddStillModal("MoreGamesUIController", CanvasOrder::Promotion,
                                      {.size = {1100, 660}, .titleKey = "Button_Moregames", .icon = "ui/more_games"});
  auto& popup = canvas.Owner().Add<MoreGamesUIController>();
  popup.canvas = &canvas;
  popup.contentsAnchor = &body;
  popup.bgImage = &AddDownload(body, "Background");
  // The background is stretched over the whole body, even if the downloaded picture has other
  // proportions.
  popup.bgImage->style.keepAspect = false;
  // Slots are pushed in index order, so `gameButtons[i]` is the tile at place i, counted row by
  // row.
  for (int i = 0; i < kColumns * kRows; ++i) popup.gameButtons.push_back(AddSlot(body, i));

  constexpr Box kButton{.size = {360, 84}};
  // Each anchor holds a button together with its Japanese caption, so moving or hiding the anchor
  // affects both.
  popup.moreButtonAnchor = &AddGroup(body, "MoreButtonAnchor", {{-245, -250}});
  popup.startButtonAnchor = &AddGroup(body, "StartButtonAnchor", {{245, -250}});
  const PictureButton more = AddPictureButton(*popup.moreButtonAnchor, "moreButton", kButton,
                                              {.color = ButtonColor::Navy, .key = "Button_Moregames"});
  const PictureButton start = AddPictureButton(*popup.startButtonAnchor, "startButton", kButton, {.key = "Lobby_play"});
  const PictureButton close = AddPictureButton(body, "closeButton", Docked(anchor::kTopRight, {12, 11}, {56, 56}),
                                               {.color = ButtonColor::Red, .icon = "ui/close"});
  popup.moreButton = more.button;
  popup.moreButtonImage = more.picture;
  popup.startButton = start.button;
  popup.startButtonImage = start.picture;
  popup.closeButton = close.button;
  popup.closeButtonImage = close.picture;

  constexpr Box kCaption{.size = {280, 52}};
  // These come after the background, tiles and buttons, so that they lie over them.
  popup.jpOverlays = {AddJapaneseTag(body, "おすすめのゲーム（広告）", Docked(anchor::kTop, {0, 10}, {520, 58})),
                      AddJapaneseTag(*popup.moreButtonAnchor, "もっと見る", kCaption),
                      AddJapaneseTag(*popup.startButtonAnchor, "ゲームを始める", kCaption)};
}

}  // namespace brakkon
