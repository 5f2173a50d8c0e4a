/*
 * Runs one pooled turret: SetOnTurret places it, Update counts its age and its shots, and old age
 * hands it back to ArmoryController. Shoot strikes the target directly, with no bullet in flight.
 */
#include "arsenal/abilities/guardian_turret_controller.h"

#include "arsenal/armory_controller.h"
#include "arsenal/damage.h"
#include "arsenal/tank_weapon_controller.h"
#include "arsenal/targeting.h"
#include "battle/enemy_controller.h"
#include "data/user_config.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

constexpr float kRange = 10;
constexpr float kTurnRate = 10;

}  // namespace

void GuardianTurretController::SetOnTurret(TankWeaponController* gun, Vec3 pos) {
  weapon = gun;
  Owner().SetPosition(pos);
  Owner().SetActive(true);
  // Worked out once, so the damage stays the same for this turret's whole stay.
  damage = DroneDamageFactor() * AbilityDamage(UserConfig::Instance->guardianTurretDamageMultiply);
  // A turret retired for its age still holds a time past the limit, and would be retired again in
  // its first Update.
  currentLifeTime = 0;
}

void GuardianTurretController::SetDisableTurret() {
  Owner().SetActive(false);
  ArmoryController::Instance->ReturnGuardianTurret(this);
}

void GuardianTurretController::Update() {
  // While the gun is held, this return stops the lifetime and the cooldown too.
  if (!weapon->IsFireEnabled) {
    fireFx->Stop();
    return;
  }
  const UserConfig& config = *UserConfig::Instance;
  currentLifeTime += Time::Delta();
  if (currentLifeTime > config.guardianTurretLifeTime) {
    SetDisableTurret();
    return;
  }
  currentFireCoolTime -= Time::Delta();
  if (currentFireCoolTime >= 0) return;
  // Restarted even if Shoot finds nobody, so the search also waits out the full interval.
  currentFireCoolTime = config.guardianTurretAttackSpeed;
  Shoot();
}

void GuardianTurretController::Shoot() {
  EnemyController* target = NearestEnemy(Owner().Position(), kRange);
  if (!target) {
    fireFx->Stop();
    return;
  }
  const Vec3 toTarget = Horizontal(target->CurrentPosition - Owner().Position());
  turret->SetForward(Lerp(turret->Forward(), toTarget, Time::Delta() * kTurnRate));
  Strike(*target, damage, turret->Forward());
  fireFx->Play();
  ArmoryController::Instance->PlayGuardianTurretFireSfx();
}

}  // namespace brakkon
