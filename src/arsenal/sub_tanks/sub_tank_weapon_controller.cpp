/*
 * Runs an escort's gun on its own attack clock. Update counts the clock down during a fight,
 * Attack picks the enemy nearest to the player's tank, and a routine swings the turret round
 * before FireVolley shoots from all barrels. The damage is read from the main gun when the shots
 * leave, not when the target is chosen.
 */
#include "arsenal/sub_tanks/sub_tank_weapon_controller.h"

#include <cmath>

#include "arsenal/armory_controller.h"
#include "arsenal/bullet_controller.h"
#include "arsenal/countdown.h"
#include "arsenal/damage.h"
#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "arsenal/targeting.h"
#include "battle/enemy_controller.h"
#include "data/user_config.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

// Enemies at a squared distance of 100000 or more from the tank are never aimed at: far more than the arena.
const float kRange = std::sqrt(100000.0f);
constexpr float kLockOnRate = 5;

}  // namespace

void SubTankWeaponController::ResetWeapon() {
  // A swing still under way would otherwise end in a volley after the reset.
  StopAllRoutines();
  turret->SetLocalRotation(kNoRotation);
  loadout.Disarm();
}

void SubTankWeaponController::Update() {
  // IsFighting is tested first so that the clock stands still outside a fight. CountDown reports
  // the end only once, so the timer must be set again right after it or the gun would never fire
  // again.
  if (!IsFighting() || !CountDown(currentAttackCoolTime)) return;
  currentAttackCoolTime = UserConfig::Instance->attackSpeed * GetAttackSpeed();
  Attack();
}

float SubTankWeaponController::GetAttackSpeed() const {
  return isAttackSpeedUp ? 1 - UserConfig::Instance->attackSpeed : 1;
}

void SubTankWeaponController::Attack() {
  EnemyController* target = NearestEnemy(TankController::Instance->CurrentPosition, kRange);
  // The clock has already been restarted, so an attack without a target is skipped and the next
  // try comes a full interval later.
  if (!target) return;
  loadout.OnFire();
  StartRoutine(LockOnCoroutine(target));
}

Routine SubTankWeaponController::LockOnCoroutine(EnemyController* target) {
  const Vec3 from = turret->Forward();
  // At a rate of 5 the swing takes about 0.2 s. The target's position is read anew each frame, so
  // the turret tracks a moving enemy.
  for (float t = 0; t < 1; t += Time::Delta() * kLockOnRate) {
    turret->SetForward(Horizontal(Lerp(from, target->CurrentPosition - turret->Position(), t)));
    co_await Seconds(0);
  }
  // The loop ends before t = 1 is applied, so this last step brings the turret fully onto the
  // target.
  turret->SetForward(Horizontal(target->CurrentPosition - turret->Position()));
  FireVolley();
}

void SubTankWeaponController::FireVolley() {
  for (const Object* muzzle : barrel) {
    ArmoryController::Instance->LaunchBullet(nullptr, muzzle->Position(), muzzle->Rotation(), MainGun().Damage,
                                             BulletController::kNormalColor);
  }
  fireFx->Play();
  fireSfx->PlayOneShot();
}

}  // namespace brakkon
