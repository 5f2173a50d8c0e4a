#pragma once

#include "platform/core/component.h"

namespace brakkon {

class EnemyController;
class TankWeaponController;

// What the three kinds of drone share: a chase that slows near its goal, and a gun that AttackSpeedUp quickens.
// A drone is at work for as long as its object is active.
class DroneController : public Component {
 public:
  void SetDisableDrone();

 protected:
  static constexpr float kChaseRate = 3;

  // Sets it to work from `offset` beside the tank, with that share of the gun's damage.
  void Deploy(TankWeaponController& gun, float multiply, Vec3 offset = kZero);
  float ShotDamage() const;

  void Face(Vec3 point);
  void Approach(Vec3 goal, float rate);
  // Follows a point that goes round the tank: clockwise for a `sense` of 1, the other way for -1.
  void CircleTank(float sense);
  // Moves `angle` on by this frame's share of a turn and returns the point at that angle from `center`.
  Vec3 NextOrbitPoint(Vec3 center, float radius, float sense);
  // True when the gun is ready, which starts the wait for the next shot.
  bool TakeShot(float attackCoolTime);
  bool HasOpenTarget() const;

  TankWeaponController* weapon = nullptr;
  EnemyController* target = nullptr;
  float currentAttackCoolTime = 0;

 private:
  float damage = 0;
  float angle = 0;
};

}  // namespace brakkon
