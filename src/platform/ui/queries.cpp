/*
 * Works out its answers anew at each call and stores nothing, so a result describes only the
 * moment of the call. Buttons are tested against the list of touchable spots, texts against a
 * layout of the shown canvases.
 */
#include "platform/ui/queries.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_router.h"

namespace brakkon {

std::vector<ReachableButton> ReachableButtons() {
  const std::vector<Spot> touchable = TouchableSpots();
  std::vector<ReachableButton> buttons;
  for (const Spot& spot : touchable) {
    Button* button = spot.object->Get<Button>();
    if (!button || !button->IsLive() || !button->IsInteractable()) continue;
    // Only the centre counts: a button covered there is left out even if its edge is free.
    if (TargetAt(touchable, spot.ScreenCenter()) != spot.object) continue;
    buttons.push_back(
        {button, spot.object->GetInParent<Canvas>()->Owner().name, spot.object->name, spot.ScreenCenter()});
  }
  return buttons;
}

std::optional<ReachableButton> FindButton(std::string_view name) {
  for (const ReachableButton& button : ReachableButtons()) {
    // A plain name takes the topmost match on any canvas; "Menu/Play" tells it from a "Play"
    // elsewhere.
    if (name == button.name || name == button.canvas + "/" + button.name) return button;
  }
  return std::nullopt;
}

std::vector<std::string> VisibleTexts(std::string_view canvasName) {
  std::vector<Spot> spots;
  for (const Canvas* canvas : ShownCanvases()) {
    if (canvasName.empty() || canvasName == canvas->Owner().name) LayOut(*canvas, spots);
  }
  std::vector<std::string> texts;
  for (const Spot& spot : spots) {
    // A spot without a widget holds null, which the cast passes on as null.
    const auto* label = dynamic_cast<const Text*>(spot.widget);
    if (label && label->IsLive() && spot.IsVisible() && !label->text.empty()) texts.push_back(label->text);
  }
  return texts;
}

bool IsCanvasShown(std::string_view canvasName) {
  return std::ranges::any_of(ShownCanvases(), [&](const Canvas* canvas) { return canvas->Owner().name == canvasName; });
}

}  // namespace brakkon
