/*
 * Converts between a widget's own numbers and its laid-out place on the screen, and lines up the
 * children of a row. Sizes and points that depend on parents come from Locate.
 */
#include "platform/ui/widget.h"

#include "platform/ui/layout.h"

namespace brakkon {
namespace {

Widget* RowMember(const Object& child) {
  Widget* widget = child.IsActiveSelf() ? child.Get<Widget>() : nullptr;
  return widget && widget->Enabled() ? widget : nullptr;
}

}  // namespace

void Widget::SetBox(const Box& box) {
  SetPosition(box.at);
  size = box.size;
  anchor = box.anchor;
  pivot = box.pivot;
  stretch = box.stretch;
}

// Without stretch the size is already final, which saves the layout.
Vec2 Widget::ActualSize() const { return stretch == Vec2(0) ? size : Locate(Owner()).rect.Size(); }

Vec2 Widget::ScreenCenter() const { return Locate(Owner()).ScreenCenter(); }

Vec2 Widget::PositionAt(Vec2 screenPoint) const {
  const Spot parent = Owner().Parent() ? Locate(*Owner().Parent()) : ScreenSpot();
  return parent.ToLocal(screenPoint) - parent.Point(anchor);
}

Color Widget::Tint(const Spot& spot) const { return color.WithAlpha(color.a * spot.alpha); }

float Row::PreferredWidth() const {
  // Starts one gap short, as each member adds one: widths 20 and 30 with spacing 8 give 58. An
  // empty row gives 0.
  float width = -spacing;
  for (const Object* child : Owner().Children()) {
    if (const Widget* member = RowMember(*child)) width += member->PreferredWidth() + spacing;
  }
  return std::max(width, 0.0f);
}

void Row::Arrange() {
  // In a row 100 wide at gravity 0.5, those 58 start at -29, with centres at -19 and 14.
  float left = (gravity - 0.5f) * ActualSize().x - gravity * PreferredWidth();
  for (const Object* child : Owner().Children()) {
    Widget* member = RowMember(*child);
    if (!member) continue;
    const float width = member->PreferredWidth();
    member->SetPosition({left + width / 2, member->Position().y});
    left += width + spacing;
  }
}

}  // namespace brakkon
