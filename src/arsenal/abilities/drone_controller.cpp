/*
 * Supplies the flight and the gun timing from which each kind of drone builds its Update. Deploy
 * has to run before a shot, because it stores the weapon and the base damage that ShotDamage
 * reads. TakeShot only tests and restarts the wait; counting it down is left to the derived class.
 */
#include "arsenal/abilities/drone_controller.h"

#include "arsenal/damage.h"
#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "battle/enemy_controller.h"
#include "data/user_config.h"

namespace brakkon {
namespace {

constexpr float kOrbitDegreesPerSecond = 180;
constexpr float kTankOrbitRadius = 2.5f;

}  // namespace

void DroneController::Deploy(TankWeaponController& gun, float multiply, Vec3 offset) {
  weapon = &gun;
  damage = DroneDamageFactor() * gun.Damage * multiply;
  Owner().SetPosition(TankController::Instance->CurrentPosition + offset);
  Owner().SetActive(true);
}

// An AttackUp that is picked after the drone counts too.
float DroneController::ShotDamage() const { return damage * weapon->GetAttackUpPercent(); }

void DroneController::SetDisableDrone() {
  Owner().SetActive(false);
  target = nullptr;
}

void DroneController::Face(Vec3 point) { Owner().SetForward(point - Owner().Position()); }

void DroneController::Approach(Vec3 goal, float rate) {
  // Covers a share of the gap, so the steps shrink near the goal: at rate 3 a frame of 0.02
  // seconds closes 6 percent of it.
  Owner().SetPosition(Lerp(Owner().Position(), goal, Time::Delta() * rate));
}

void DroneController::CircleTank(float sense) {
  const Vec3 goal = NextOrbitPoint(TankController::Instance->CurrentPosition, kTankOrbitRadius, sense);
  Face(goal);
  Approach(goal, kChaseRate);
}

Vec3 DroneController::NextOrbitPoint(Vec3 center, float radius, float sense) {
  // fmod keeps the sign, so a sense of -1 runs the angle from 0 down towards -360. A full turn
  // takes two seconds.
  angle = std::fmod(angle + sense * kOrbitDegreesPerSecond * Time::Delta(), 360.0f);
  return center + Yaw(angle) * kForward * radius;
}

bool DroneController::TakeShot(float attackCoolTime) {
  // While the game is paused the gun may be ready, but no time passes for it to fire in.
  if (currentAttackCoolTime >= 0 || Time::Delta() == 0) return false;
  const bool isQuickened = TankController::Instance->IsAbilitySelected(AbilityType::AttackSpeedUp);
  // With an attackSpeedUpPer of 0.2, a wait of 0.5 seconds becomes 0.4.
  currentAttackCoolTime = attackCoolTime * (isQuickened ? 1 - UserConfig::Instance->attackSpeedUpPer : 1);
  return true;
}

bool DroneController::HasOpenTarget() const { return target && target->CanBeHurt(); }

}  // namespace brakkon
