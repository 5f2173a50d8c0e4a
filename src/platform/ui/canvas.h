#pragma once

#include "platform/core/component.h"
#include "platform/core/listed.h"

namespace brakkon {

class Painter;

// Every canvas is at least this large; one side grows with the window's shape.
inline constexpr Vec2 kSmallestCanvas{1280, 720};

// A layer of the interface that covers the screen; the widgets below its object are drawn on it. A higher sort order
// lies on top. SetEnabled shows and hides it, and a hidden canvas costs nothing. Canvases do not nest.
class Canvas : public Component, public Listed<Canvas> {
 public:
  explicit Canvas(int order = 0) : Listed(this), sortOrder(order) {}

  int sortOrder;

  // In canvas units.
  static Vec2 Size();
  static float PixelsPerUnit();

  void OnDisable() override;
};

// Lets touches reach the canvas on its object. Without an enabled one they pass through to what lies below.
class TouchReceiver : public Component {
 public:
  void OnDisable() override;
};

// Fades its object and everything below it.
class AlphaGroup : public Component {
 public:
  float alpha = 1;
};

// Draws the shown canvases, lowest first.
void DrawCanvases(Painter& painter);

}  // namespace brakkon
