/*
 * Makes unit vectors and converts between quaternions, angles and directions, with a fallback
 * where the input leaves the answer open.
 */
#include "platform/core/math.h"

namespace brakkon {
namespace {

constexpr float kShortestLength = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
  const float length = Length(v);
  return length > kShortestLength ? v / length : Vector(0);
}

}  // namespace

Vec2 Normalize(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalize(Vec3 v) { return UnitOrZero(v); }

Quat Lerp(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; flipping one makes the blend take the
  // shorter way round.
  if (glm::dot(from, to) < 0) to = -to;
  t = Clamp01(t);
  return glm::normalize(from * (1 - t) + to * t);
}

Quat Euler(Vec3 degrees) {
  return Yaw(degrees.y) * glm::angleAxis(Radians(degrees.x), kRight) * glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 forward = axes[2];
  // Rounding can push the sine just past 1, for which asin gives NaN.
  const float pitch = Degrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)));
  const bool vertical = std::abs(forward.y) > 0.99999f;
  // Looking straight up or down, yaw and roll turn about the same line, so yaw takes the whole
  // turn and roll is 0.
  if (vertical) return {pitch, Degrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, Degrees(std::atan2(forward.x, forward.z)), Degrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalize(forward);
  if (forward == kZero) return kNoRotation;
  Vec3 right = Normalize(glm::cross(up, forward));
  // With `up` along `forward` the cross product vanishes. For forward (0, 1, 0) the substitute up
  // is (0, 0, -1), which makes right +x.
  if (right == kZero) right = Normalize(glm::cross(std::abs(forward.y) < 0.9f ? kUp : -kForward * forward.y, forward));
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

}  // namespace brakkon
