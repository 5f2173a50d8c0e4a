#pragma once

#include "platform/core/component.h"
#include "platform/core/listed.h"

namespace brakkon {

// Moves its object by a velocity in every frame, at a locked height, sliding along solid colliders.
class Body : public Component, public Listed<Body> {
 public:
  Body();

  Vec3 velocity = kZero;
  // Half the side of the square that is kept out of solid colliders.
  float halfWidth = 0.5f;

  void Move(float seconds);

 private:
  void MoveBy(Vec3 step);
};

}  // namespace brakkon
