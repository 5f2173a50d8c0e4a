/*
 * Sets the body's velocity when a direction is given and turns the model towards that direction
 * frame by frame.
 */
#include "arsenal/tank_motor.h"

#include "platform/physics/body.h"

namespace brakkon {
namespace {

constexpr float kTurnRate = 30;

}  // namespace

void TankMotor::Awake() { localRigidbody = Owner().Get<Body>(); }

void TankMotor::SetMoveDirection(Vec3 dir) {
  moveDirection = dir;
  // The velocity is set only in this call, so a new MoveSpeed or IsMoveEnable takes effect the
  // next time a direction is given.
  localRigidbody->velocity = IsMoveEnable ? Normalize(dir) * MoveSpeed : kZero;
}

void TankMotor::SetFixedDirection(Vec3 dir) { tankModelTransform->SetForward(dir); }

void TankMotor::Update() {
  if (Horizontal(moveDirection) == kZero) return;
  // At 60 frames a second the factor is 0.5, which goes half of the remaining way in each frame.
  tankModelTransform->SetForward(Lerp(tankModelTransform->Forward(), moveDirection, Time::Delta() * kTurnRate));
}

}  // namespace brakkon
