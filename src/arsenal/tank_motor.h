#pragma once

#include "platform/core/component.h"

namespace brakkon {

class Body;

// Drives the tank's body where the move stick points and swings the model round to follow.
class TankMotor : public Component {
 public:
  Object* tankModelTransform = nullptr;

  float MoveSpeed = 0;
  bool IsMoveEnable = false;

  void SetIsMoveEnable(bool isOn) { IsMoveEnable = isOn; }
  // Straight up stops the tank without turning it.
  void SetMoveDirection(Vec3 dir);
  void SetFixedDirection(Vec3 dir);
  // Stands still until the stick is heard from again.
  void Stop() { SetMoveDirection(kUp); }

  void Awake() override;
  void Update() override;

 private:
  Body* localRigidbody = nullptr;
  Vec3 moveDirection = kUp;
};

}  // namespace brakkon
