/*
 * Assembles the frame of a modal screen: canvas, dim, window with shadow and panel, header and
 * close button. AddStillModal makes a canvas and returns it with its body, while DressModal works
 * on a controller whose object already carries a canvas and fills in that controller's pointers.
 * Both return the body to which the caller adds the content.
 */
#include "scenes/ui/modal.h"

#include "scenes/ui/buttons.h"

namespace brakkon {
namespace {

constexpr float kPanelRadius = 26;
// Kept free at each end of the header, for the close button.
constexpr float kHeaderMargin = 84;

// The band behind a title, which is left out while the title is empty.
class Header : public Shape {
 public:
  using Shape::Shape;

  // Must be set before the first draw, which reads it unchecked; AddHeader does so once the label
  // exists.
  const Text* title = nullptr;

  void Draw(Painter& painter, const Spot& spot) const override {
    if (!title->text.empty()) Shape::Draw(painter, spot);
  }
};

void AddDim(Host host) {
  AddWidget<Shape>(host.object, "Dim", Fill(-2), BoxStyle{.fill = palette::kDim}).Owner().Add<Cover>();
}

Object& AddWindow(Host host, Vec2 size) {
  Object& window = AddGroup(host, "Window", {.size = size});
  // Added before the panel, so that it lies beneath it.
  AddWidget<Shape>(window, "Shadow", {.at = {0, -12}, .size = {12, 12}, .stretch = {1, 1}},
                   BoxStyle{.fill = palette::kShadow, .radius = kPanelRadius + 12, .softness = 22});
  AddPanel(window, Fill(), {.radius = kPanelRadius});
  return window;
}

LocalizationTextSetting& AddHeader(Host window, const ModalLook& look) {
  constexpr float kInset = 6;
  constexpr float kIconSide = 46;
  // The band starts 6 below the window's top and ends 4 short of the header's height. Its corner
  // radius is reduced by the same 6, so its curve runs parallel to the panel's.
  const Box box{.at = {0, -kInset},
                .size = {-2 * kInset, kModalHeaderHeight - kInset - 4},
                .anchor = anchor::kTop,
                .pivot = anchor::kTop,
                .stretch = {1, 0}};
  Header& band = AddWidget<Header>(
      window.object, "Header", box,
      BoxStyle{.fill = Hex(0x34437a), .bottomFill = palette::kRaised, .radius = kPanelRadius - kInset});
  Row& row = AddWidget<Row>(band.Owner(), "Title", {.size = {-2 * kHeaderMargin, 0}, .stretch = {1, 1}}, 12.0f);
  if (!look.icon.empty()) AddIcon(row, look.icon, {.size = Vec2(kIconSide)});
  // An icon takes 46 + 12 = 58 from the title's width; without one the title has the whole row.
  const float iconRoom = look.icon.empty() ? 0 : kIconSide + row.spacing;
  auto& title =
      AddKeyLabel(row, look.titleKey, {.size = {-iconRoom, 0}, .stretch = {1, 1}}, {.size = text_size::kTitle});
  band.title = title.text;
  return title;
}

}  // namespace

Canvas& AddCanvas(std::string name, CanvasOrder order) {
  Object& object = NewObject(std::move(name));
  object.Add<TouchReceiver>();
  return object.Add<Canvas>(static_cast<int>(order));
}

StillModal AddStillModal(std::string name, CanvasOrder order, const ModalLook& look) {
  Canvas& canvas = AddCanvas(std::move(name), order);
  AddDim(canvas);
  Object& body = AddWindow(canvas, look.size);
  AddHeader(body, look);
  return {canvas, body};
}

Modal<PanelController> DressModal(PanelController& screen, const ModalLook& look) {
  Object& content = AddGroup(screen, "Content");
  screen.canvasGroup = &content.Add<AlphaGroup>();
  // The dim is a sibling of Pop, not a child, so scaling or moving Pop leaves it in place.
  if (look.dim) AddDim(content);
  Object& pop = AddGroup(content, "Pop");
  if (look.pops) screen.popupAnchor = &pop;

  // A size of zero means no window: the content goes straight on Pop, and a title becomes an
  // outlined label without a band.
  const bool hasWindow = look.size != Vec2(0);
  Object& body = hasWindow ? AddWindow(pop, look.size) : pop;
  LocalizationTextSetting* title = nullptr;
  if (!look.titleKey.empty()) {
    title = hasWindow ? &AddHeader(body, look)
                      : &AddKeyLabel(body, look.titleKey, Docked(anchor::kTop, {0, 84}, {900, 64}),
                                     {.size = text_size::kLarge, .outlined = true});
  }
  if (look.closeButton) screen.closeButton = AddCloseButton(body);

  // Both components have to be on the screen's object already, as they are on one made by
  // AddCanvas.
  screen.canvas = screen.Owner().Get<Canvas>();
  screen.graphicRaycaster = screen.Owner().Get<TouchReceiver>();
  // Comes last, when the group, the anchor, the canvas and the touch receiver are all set, and
  // leaves the screen closed.
  screen.ClosePanelImmediate();
  return {screen, body, title};
}

}  // namespace brakkon
