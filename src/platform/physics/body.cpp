#include "platform/physics/body.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics.h"

namespace brakkon {

Body::Body() : Listed(this) { Engine::Get<Physics>(); }

namespace {

// A step longer than this is taken in pieces, so that a fast body or a long frame never carries it through a wall. That
// holds while a piece is shorter than a wall's thickness and a body's width together: such a piece, once it reaches a
// wall, ends inside it and is pushed back out on the side that it came from. The game's walls are 4 thick and its
// bodies at least 1 wide (a half-width of 0.5, the default; the tanks' is 0.75), which makes 5, well above 1.
constexpr float kLongestStep = 1.0f;
// Far more than the fastest body that the balance allows needs in the longest frame.
constexpr float kMostPieces = 4096;

}  // namespace

void Body::Move(float seconds) {
  const Vec3 step = Horizontal(velocity) * seconds;
  const float length = glm::length(step);
  if (step == kZero || !std::isfinite(length)) return;
  const int pieces = static_cast<int>(std::clamp(std::ceil(length / kLongestStep), 1.0f, kMostPieces));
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
