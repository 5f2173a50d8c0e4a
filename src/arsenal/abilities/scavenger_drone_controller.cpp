/*
 * Switches between circling an enemy under fire and flying home to a point below the command ship.
 * ChooseTarget decides first in each frame: an empty magazine or an empty enemy list clears the
 * target, which sends Update to ReturnToShip. There returnFactor both sets the pull and times the
 * reload, and Attack puts it back to zero. SetDrone must come before Update, since it supplies the
 * ship and the weapon.
 */
#include "arsenal/abilities/scavenger_drone_controller.h"

#include "arsenal/countdown.h"
#include "arsenal/damage.h"
#include "arsenal/targeting.h"
#include "arsenal/weapons/laser_tank_weapon_controller.h"
#include "battle/enemy_manager.h"
#include "data/user_config.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

// Out of sight, under the floor.
constexpr Vec3 kHangarOffset{0, -3, 0};
constexpr float kAttackChaseRate = 2;
constexpr float kTargetOrbitRadius = 1;
// From the target's side.
constexpr float kRange = 5;
constexpr float kReturnFactorPerSecond = 5;
constexpr float kReloadedAtReturnFactor = 10;

}  // namespace

void ScavengerDroneController::Awake() {
  SetDisableDrone();
  Owner().SetParent(nullptr);
}

void ScavengerDroneController::SetDrone(Object& commandShip) {
  const UserConfig& config = *UserConfig::Instance;
  commandShipTransform = &commandShip;
  currentBulletCount = config.scavengerDroneMagazine;
  Deploy(MainGun(), config.scavengerDroneDamageMultiply, kHangarOffset);
}

void ScavengerDroneController::Update() {
  CountDown(currentAttackCoolTime);
  ChooseTarget();
  if (target && IsFighting() && !target->GetIsInvincibility()) {
    Attack();
  } else {
    ReturnToShip();
  }
}

void ScavengerDroneController::ChooseTarget() {
  if (EnemyManager::Instance->EnemyList.empty() || currentBulletCount <= 0) {
    target = nullptr;
  } else if (!HasOpenTarget()) {
    target = RandomEnemy();
  }
}

void ScavengerDroneController::ReturnToShip() {
  const Vec3 hangar = commandShipTransform->Position() + kHangarOffset;
  Face(hangar);
  // Straight after an attack the factor is 0, so the drone hangs still for a frame and then
  // gathers speed.
  Approach(hangar, returnFactor);
  returnFactor += kReturnFactorPerSecond * Time::Delta();
  FireEnd();
  // Growing by 5 a second from 0, the factor passes 10 after about two seconds. The reload goes by
  // time, not by arrival, and fills a half-used magazine too.
  if (returnFactor > kReloadedAtReturnFactor) currentBulletCount = UserConfig::Instance->scavengerDroneMagazine;
}

void ScavengerDroneController::Attack() {
  const Vec3 toTarget = target->CurrentPosition - Owner().Position();
  Face(target->CurrentPosition);
  Approach(NextOrbitPoint(target->CurrentPosition, kTargetOrbitRadius, 1), kAttackChaseRate);
  returnFactor = 0;
  if (Length(toTarget) >= target->EnemySize + kRange) {
    FireEnd();
  } else if (TakeShot(UserConfig::Instance->scavengerDroneAttackCoolTime)) {
    FireWeapon(Normalize(Horizontal(toTarget)));
  }
}

void ScavengerDroneController::FireWeapon(Vec3 dir) {
  fireFx->Play();
  if (laserWeapon) laserWeapon->PlayScavengerDroneSfx();
  Strike(*target, ShotDamage(), dir);
  // When this reaches 0, the next ChooseTarget drops the target.
  --currentBulletCount;
}

void ScavengerDroneController::FireEnd() { fireFx->Stop(); }

}  // namespace brakkon
