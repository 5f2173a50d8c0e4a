#pragma once

#include <string>
#include <utility>

#include "platform/core/component.h"
#include "platform/ui/box.h"

namespace brakkon {

class Painter;
struct Spot;

// The rectangle of an object below a canvas, and the base of everything that is drawn there. An object has at most
// one; an object without one takes its parent's rectangle. The object's local x and y are the anchored position, and
// its local scale and turn about z apply, so tweens work on widgets. Children are drawn over their parent, in order.
// Disabling a widget hides only itself; deactivating its object hides its children too.
class Widget : public Component {
 public:
  Vec2 size{0, 0};
  Vec2 anchor = anchor::kCenter;
  Vec2 pivot = anchor::kCenter;
  Vec2 stretch{0, 0};
  Color color = kWhite;
  // Children are seen and touched only inside the rectangle.
  bool clipsChildren = false;

  void SetBox(const Box& box);
  Vec2 Position() const { return Vec2(Owner().LocalPosition()); }
  void SetPosition(Vec2 position) { Owner().SetLocalPosition({position, 0}); }
  // Anticlockwise.
  void SetAngle(float degrees) { Owner().SetLocalRotation(Euler(0, 0, degrees)); }

  // The size once stretched.
  Vec2 ActualSize() const;
  // In pixels.
  Vec2 ScreenCenter() const;
  // The anchored position that puts the pivot at a point of the screen.
  Vec2 PositionAt(Vec2 screenPoint) const;

  // What a row makes room for.
  virtual float PreferredWidth() const { return size.x; }
  // Places the children, just before they are drawn or touched.
  virtual void Arrange() {}
  virtual void Draw(Painter& /*painter*/, const Spot& /*spot*/) const {}

 protected:
  // `color`, faded by the alpha groups above.
  Color Tint(const Spot& spot) const;
};

// A new child of `parent` that carries a widget: `AddWidget<Image>(card, "Icon", {{0, 40}, {96, 96}}, "ui/gold")`.
template <class T = Widget, class... Args>
T& AddWidget(Object& parent, std::string name, const Box& box, Args&&... args) {
  T& widget = parent.AddChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
  widget.SetBox(box);
  return widget;
}

// Lines up its active, enabled children from left to right by their preferred widths, such as an icon and a price.
// It sets their x and keeps their y; they must be anchored and pivoted at the centre.
class Row : public Widget {
 public:
  explicit Row(float gap = 8) : spacing(gap) {}

  float spacing;
  // Where the children gather: 0 left, 0.5 centre, 1 right.
  float gravity = 0.5f;

  float PreferredWidth() const override;
  void Arrange() override;
};

}  // namespace brakkon
