#pragma once

#include "platform/core/math.h"

namespace brakkon {

// An upright rectangle, y up.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  bool operator==(const Rect&) const = default;
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

// A 2D transform, given by where it takes the two axes and the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  // Scales, turns counter-clockwise, then moves.
  static Affine At(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
  }

  Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }

  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // Only where the determinant is not zero.
  Affine Inverse() const {
    const float factor = 1 / Determinant();
    Affine inverse{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }

  // The upright rectangle around a transformed one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(*this * rect.Center(), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
  }
};

}  // namespace brakkon
