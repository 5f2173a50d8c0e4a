#pragma once

#include <string>

#include "scenes/ui/canvas_order.h"
#include "scenes/ui/widgets.h"
#include "screens/panel_controller.h"

namespace brakkon {

// A shown canvas that takes touches, for what is not a panel. Tests and bots know it by `name`.
Canvas& AddCanvas(std::string name, CanvasOrder order);

// The band at the top of a modal's panel that holds its title.
inline constexpr float kModalHeaderHeight = 76;

struct ModalLook {
  // Of the navy panel. Zero means no panel: the body is the whole screen, and the title stands at its top.
  Vec2 size{0, 0};
  // Empty means no title.
  std::string titleKey;
  // Beside the title, on a panel.
  std::string icon;
  bool closeButton = true;
  // Darkens what lies below and keeps touches from it.
  bool dim = true;
  // Without the pop the body only fades, which suits a screen that is docked to the window's edges.
  bool pops = true;
};

template <class T>
struct Modal {
  T& screen;
  // What the screen's pieces are added to.
  Object& body;
  // Null without a title.
  LocalizationTextSetting* title;
};

// Gives a panel its alpha group, dim, pop body, title and close button, and hides it.
Modal<PanelController> DressModal(PanelController& screen, const ModalLook& look);

struct StillModal {
  Canvas& canvas;
  Object& body;
};

// The look of a modal, without a close button, for a popup that is no panel and is shown by enabling its canvas.
StillModal AddStillModal(std::string name, CanvasOrder order, const ModalLook& look);

// A hidden screen with all that screens share:
//   auto [help, body, title] = AddModal<TutorialUIController>("Help", CanvasOrder::Help, {{900, 560}, "Help_title"});
template <class T>
Modal<T> AddModal(std::string name, CanvasOrder order, const ModalLook& look) {
  T& screen = AddCanvas(std::move(name), order).Owner().Add<T>();
  const Modal<PanelController> parts = DressModal(screen, look);
  return {screen, parts.body, parts.title};
}

}  // namespace brakkon
