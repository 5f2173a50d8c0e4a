#include "platform/physics/body.h"

#include <cmath>

#include "platform/physics/physics.h"

namespace brakkon {

Body::Body() : Listed(this) { Engine::Get<Physics>(); }

namespace {

// A step longer than this is taken in pieces, so that a fast body or a long frame never carries it through a wall.
constexpr float kLongestStep = 1.0f;

}  // namespace

void Body::Move(float seconds) {
  const Vec3 step = Horizontal(velocity) * seconds;
  if (step == kZero) return;
  const int pieces = static_cast<int>(std::ceil(glm::length(step) / kLongestStep));
  for (int i = 0; i < pieces; ++i) MoveBy(step / static_cast<float>(pieces));
}

void Body::MoveBy(Vec3 step) {
  const Vec3 start = Owner().Position();
  Vec3 position = start + step;
  for (const Collider* collider : Collider::All()) {
    if (!collider->solid || !collider->IsLive()) continue;
    const Volume wall = collider->WorldShape();
    const Vec3 reach = wall.halfSize + halfWidth;
    const Vec3 depth = reach - glm::abs(position - wall.center);
    if (depth.x <= 0 || depth.z <= 0) continue;
    // Back out through the face that the body was nearest to.
    const Vec3 side = start - wall.center;
    const Vec3 gap = glm::abs(side) - reach;
    const int axis = gap.x > gap.z ? 0 : 2;
    position[axis] = wall.center[axis] + std::copysign(reach[axis], side[axis]);
  }
  Owner().SetPosition(position);
}

}  // namespace brakkon
