/*
 * Finds where objects fall on the screen by composing each spot from its parent's, starting at the
 * whole screen. LayOutTree does this downwards for a canvas and leaves out inactive objects;
 * Locate climbs to the canvas for a single object and does not check whether anything is active.
 * Both rely on Place, so their results agree.
 */
#include "platform/ui/layout.h"

#include "platform/core/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"

namespace brakkon {
namespace {

constexpr float kFlatArea = 1e-8f;

Spot Place(Object& object, const Spot& parent) {
  // The copy hands down the parent's alpha and clip; the rest is replaced below.
  Spot spot = parent;
  spot.object = &object;
  spot.widget = object.Get<Widget>();
  if (const AlphaGroup* group = object.Get<AlphaGroup>()) spot.alpha *= group->alpha;
  // The clip is an upright rectangle, so a turned parent clips to the bounds around it.
  if (parent.widget && parent.widget->clipsChildren) {
    spot.clip = parent.clip.Intersection(parent.toScreen.Bounds(parent.rect));
  }

  const Widget* widget = spot.widget;
  // In a parent of 400 x 300, a stretch of 1 and a size of -40 both ways give 360 x 260. An object
  // without a widget takes its parent's size.
  const Vec2 size =
      widget ? glm::max(widget->size + widget->stretch * parent.rect.Size(), Vec2(0)) : parent.rect.Size();
  const Vec2 pivot = widget ? widget->pivot : anchor::kCenter;
  // The pivot is the origin: 100 x 40 with pivot (0, 0.5) runs from (0, -20) to (100, 20).
  spot.rect = {-size * pivot, size * (1.0f - pivot)};
  const Vec2 origin = parent.Point(widget ? widget->anchor : anchor::kCenter) + Vec2(object.LocalPosition());
  const glm::mat3 axes = glm::mat3_cast(object.LocalRotation());
  const Vec3 scale = object.LocalScale();
  spot.toScreen = parent.toScreen * Affine{Vec2(axes[0]) * scale.x, Vec2(axes[1]) * scale.y, origin};
  return spot;
}

void LayOutTree(Object& object, const Spot& parent, std::vector<Spot>& spots) {
  if (!object.IsActiveSelf()) return;
  const Spot spot = Place(object, parent);
  // Whatever lies below a flat object is flat as well, so the whole branch is left out.
  if (spot.IsFlat()) return;
  spots.push_back(spot);
  // Runs before the children are placed, so that changes to them count in this pass.
  if (spot.widget) spot.widget->Arrange();
  for (Object* child : object.Children()) LayOutTree(*child, spot, spots);
}

}  // namespace

Vec2 Spot::ToLocal(Vec2 screenPoint) const { return IsFlat() ? Vec2(0) : toScreen.Inverse() * screenPoint; }

bool Spot::IsFlat() const { return std::abs(toScreen.Determinant()) < kFlatArea; }

bool Spot::Contains(Vec2 screenPoint) const {
  return !IsFlat() && clip.Contains(screenPoint) && rect.Contains(ToLocal(screenPoint));
}

bool Spot::IsVisible() const {
  // Grown a little, since a text or an effect may hang on a mere point.
  return alpha > 0 && !IsFlat() && !clip.Intersection(toScreen.Bounds(rect).Grown(1)).IsEmpty();
}

Spot ScreenSpot() {
  return {.toScreen = Affine::At(ScreenSize() / 2.0f, Vec2(Canvas::PixelsPerUnit())),
          .rect = Rect::Around({0, 0}, Canvas::Size()),
          .clip = {{0, 0}, ScreenSize()}};
}

Spot Locate(Object& object) {
  const bool isTop = !object.Parent() || object.Get<Canvas>();
  const Spot parent = isTop ? ScreenSpot() : Locate(*object.Parent());
  return Place(object, parent);
}

std::vector<Canvas*> ShownCanvases() {
  std::vector<Canvas*> shown;
  for (Canvas* canvas : Canvas::All()) {
    if (!canvas->IsLive()) continue;
    // `upper_bound` puts a canvas after those of equal order, so ties keep the order of
    // Canvas::All.
    shown.insert(std::ranges::upper_bound(shown, canvas->sortOrder, {}, &Canvas::sortOrder), canvas);
  }
  return shown;
}

void LayOut(const Canvas& canvas, std::vector<Spot>& spots) { LayOutTree(canvas.Owner(), ScreenSpot(), spots); }

}  // namespace brakkon
