/*
 * Fits the canvases to the screen and paints them. DrawCanvases lays out all shown canvases into
 * one list first and then draws it from front to back of the list, so later spots cover earlier
 * ones.
 */
#include "platform/ui/canvas.h"

#include "platform/graphics/painter.h"
#include "platform/ui/touch_router.h"
#include "platform/ui/widget.h"

namespace brakkon {

float Canvas::PixelsPerUnit() {
  // The smaller ratio keeps both sides at their minimum: 2400 x 1080 pixels give min(1.875, 1.5) =
  // 1.5, a canvas of 1600 x 720. The floor of one pixel keeps the scale above zero, as Size
  // divides by it.
  const Vec2 ratio = glm::max(ScreenSize(), Vec2(1)) / kSmallestCanvas;
  return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() { return ScreenSize() / PixelsPerUnit(); }

void Canvas::OnDisable() { Engine::Get<TouchRouter>().LetGoOf(Owner()); }

void TouchReceiver::OnDisable() { Engine::Get<TouchRouter>().LetGoOf(Owner()); }

void DrawCanvases(Painter& painter) {
  std::vector<Spot> spots;
  for (const Canvas* canvas : ShownCanvases()) LayOut(*canvas, spots);

  const Rect screen = ScreenSpot().clip;
  Rect clip = screen;
  painter.SetRestingScale(Canvas::PixelsPerUnit());
  for (const Spot& spot : spots) {
    if (!spot.widget || !spot.widget->IsLive() || !spot.IsVisible()) continue;
    // The painter keeps its clip between widgets, so it is told only of changes.
    if (spot.clip != clip) {
      clip = spot.clip;
      painter.SetClip(clip == screen ? std::nullopt : std::optional(clip));
    }
    spot.widget->Draw(painter, spot);
  }
  if (clip != screen) painter.SetClip(std::nullopt);
}

}  // namespace brakkon
