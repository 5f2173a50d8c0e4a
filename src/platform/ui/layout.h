#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/graphics/geometry_2d.h"

namespace brakkon {

class Canvas;
class Widget;

// Where an object below a canvas has ended up on the screen.
struct Spot {
  Object* object = nullptr;
  // Null on an object that only groups others.
  Widget* widget = nullptr;
  // From the object's own space, whose origin is its pivot, to pixels from the screen's bottom left corner.
  Affine toScreen;
  // In the object's own space.
  Rect rect;
  float alpha = 1;
  // The part of the screen in which it can be seen.
  Rect clip;

  Vec2 Point(Vec2 anchor) const { return rect.min + anchor * rect.Size(); }
  Vec2 ToLocal(Vec2 screenPoint) const;
  Vec2 ScreenCenter() const { return toScreen * rect.Center(); }
  // Scaled to nothing along an axis.
  bool IsFlat() const;
  bool Contains(Vec2 screenPoint) const;
  // Not flat, not faded out and not wholly clipped.
  bool IsVisible() const;
};

// The whole screen, which is what a canvas fills.
Spot ScreenSpot();
Spot Locate(Object& object);

// The canvases that are shown, lowest first.
std::vector<Canvas*> ShownCanvases();
// Appends the canvas's active objects in the order in which they are drawn.
void LayOut(const Canvas& canvas, std::vector<Spot>& spots);

}  // namespace brakkon
