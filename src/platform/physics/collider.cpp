/*
 * Gives colliders their shape in the world and tests such shapes against each other and against
 * rays. WorldShape turns a collider's options and its object's pose into a Volume; Overlap
 * compares the enclosing spheres first and goes on to the exact box tests only when those meet.
 * The sphere and ray tests work in the box's own axes, where its faces lie at plus and minus
 * halfSize.
 */
#include "platform/physics/collider.h"

#include <limits>

#include "platform/physics/physics.h"

namespace brakkon {
namespace {

bool SphereTouchesBox(const Volume& sphere, const Volume& box) {
  const Vec3 local = (sphere.center - box.center) * box.axes;
  return SquaredLength(local - glm::clamp(local, -box.halfSize, box.halfSize)) <= sphere.radius * sphere.radius;
}

// Two boxes are apart exactly when a face normal, or the cross product of two edges, separates them.
bool BoxTouchesBox(const Volume& a, const Volume& b) {
  const auto separates = [&](Vec3 axis) {
    // Parallel edges have a cross product near zero, which is no direction to measure along.
    if (SquaredLength(axis) < 1e-6f) return false;
    const float reach = glm::dot(glm::abs(axis * a.axes), a.halfSize) + glm::dot(glm::abs(axis * b.axes), b.halfSize);
    return std::abs(glm::dot(b.center - a.center, axis)) > reach;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(a.axes[i]) || separates(b.axes[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
    }
  }
  return true;
}

std::optional<float> IntersectBox(const Volume& box, Vec3 origin, Vec3 direction) {
  const Vec3 start = (origin - box.center) * box.axes;
  const Vec3 heading = direction * box.axes;
  // Each axis narrows the stretch of the ray inside the box: halfSize 1, start -3 and heading 1
  // give 2 to 4. Beginning at 0 makes a ray from inside hit at 0 and rules out a box behind the
  // origin.
  float enter = 0;
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    if (heading[axis] == 0) {
      if (std::abs(start[axis]) > box.halfSize[axis]) return std::nullopt;
      continue;
    }
    const float face = std::copysign(box.halfSize[axis], heading[axis]);
    enter = std::max(enter, (-face - start[axis]) / heading[axis]);
    leave = std::min(leave, (face - start[axis]) / heading[axis]);
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

bool Overlap(const Volume& a, const Volume& b) {
  const float reach = a.radius + b.radius;
  if (SquaredLength(a.center - b.center) > reach * reach) return false;
  if (a.isBox && b.isBox) return BoxTouchesBox(a, b);
  if (a.isBox) return SphereTouchesBox(b, a);
  return !b.isBox || SphereTouchesBox(a, b);
}

std::optional<float> Intersect(const Volume& shape, Vec3 origin, Vec3 direction) {
  if (shape.isBox) return IntersectBox(shape, origin, direction);
  const float nearest = glm::dot(shape.center - origin, direction);
  // Radius 1 and a centre 5 ahead give nearest 5, depth 1 and a hit at 4. A negative depth means
  // that the ray's line misses.
  const float depth = shape.radius * shape.radius - SquaredLength(origin + direction * nearest - shape.center);
  if (depth < 0 || nearest + std::sqrt(depth) < 0) return std::nullopt;
  return std::max(0.0f, nearest - std::sqrt(depth));
}

Collider::Collider(const ColliderOptions& options) : Listed(this), ColliderOptions(options) {}

Volume Collider::WorldShape() const {
  const Vec3 scale = glm::abs(Owner().WorldScale());
  const Vec3 position = Owner().TransformPoint(center);
  // A sphere stays a sphere under uneven scale by taking the largest: 0.5 at scale (1, 2, 1)
  // becomes 1.
  if (radius > 0) return {.center = position, .radius = radius * std::max({scale.x, scale.y, scale.z})};
  const Vec3 halfSize = size * scale * 0.5f;
  return {position, Length(halfSize), true, halfSize, glm::mat3_cast(Owner().Rotation())};
}

void Collider::OnEnable() { visit_ = Engine::Get<Physics>().NextVisit(); }

}  // namespace brakkon
