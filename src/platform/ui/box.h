#pragma once

#include "platform/core/math.h"

namespace brakkon {

// Points of a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
namespace anchor {
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

// Where a widget lies in its parent, in canvas units with y up. `{{0, -80}, {280, 72}}` is 280 x 72 with its centre
// 80 below the parent's.
struct Box {
  // From the parent's anchor point to the widget's pivot.
  Vec2 at{0, 0};
  Vec2 size{0, 0};
  Vec2 anchor = anchor::kCenter;
  // The widget scales, turns and grows about this point of itself.
  Vec2 pivot = anchor::kCenter;
  // The share of the parent's size that is added to `size`.
  Vec2 stretch{0, 0};
};

// The whole parent, less a margin on every side.
constexpr Box Fill(float margin = 0) { return {.size = {-2 * margin, -2 * margin}, .stretch = {1, 1}}; }

// Inside the parent at a corner or the middle of an edge, `margin` away from it; along an edge the margin is a plain
// offset. The pivot stays in the centre.
constexpr Box Docked(Vec2 side, Vec2 margin, Vec2 size) {
  const auto offset = [](float edge, float gap, float length) {
    return edge == 0.5f ? gap : (1 - 2 * edge) * (gap + length / 2);
  };
  return {{offset(side.x, margin.x, size.x), offset(side.y, margin.y, size.y)}, size, side};
}

}  // namespace brakkon
