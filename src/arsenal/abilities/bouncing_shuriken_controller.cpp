/*
 * Flies a blade from the tank to an enemy, cuts it and picks the next, until the bounce limit or a
 * lack of targets sends it back to ArmoryController. A hit comes either from the trigger or from
 * the distance check in Update, and both end in OnCollision. SetShuriken has to start each flight,
 * since it clears the count that the last one left.
 */
#include "arsenal/abilities/bouncing_shuriken_controller.h"

#include "arsenal/armory_controller.h"
#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "arsenal/targeting.h"
#include "battle/enemy_controller.h"
#include "data/user_config.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

// This near to an enemy's middle, the trigger has met it already.
constexpr float kDeepInside = 0.5f;

}  // namespace

void BouncingShurikenController::SetShuriken(TankWeaponController* weapon) {
  Owner().SetPosition(TankController::Instance->CurrentPosition);
  Owner().SetActive(true);
  trailFx->Play();
  damage = weapon->GetAbilityDamage(UserConfig::Instance->bouncingShurikenDamageMultiply);
  currentBouncingCount = 0;
  target = RandomEnemy();
}

void BouncingShurikenController::SetDisableBullet() {
  Owner().SetActive(false);
  // A pooled blade must not carry an enemy over from its last flight.
  target = nullptr;
  ArmoryController::Instance->ReturnBouncingShuriken(this);
}

void BouncingShurikenController::Update() {
  if (target && !target->IsEnabled) target = RandomEnemy();
  if (!target) {
    SetDisableBullet();
    return;
  }

  Spin();
  const Vec3 toTarget = target->CurrentPosition - Owner().Position();
  const float stride = moveSpeed * Time::Delta();
  // The step is capped at the distance left, so the blade cannot overshoot: at speed 25 a frame of
  // 0.02 seconds allows 0.5 units.
  Owner().Translate(Normalize(toTarget) * std::min(stride, Length(toTarget)));
  // A target that it was touching already when it chose it never enters the trigger, and would hold it for ever.
  if (Length(toTarget) < std::min(stride, kDeepInside) && target->IsEnabled) OnCollision(*target);
}

void BouncingShurikenController::OnTriggerEnter(Collider& other) {
  if (EnemyController* enemy = EnemyController::Of(other)) OnCollision(*enemy);
}

void BouncingShurikenController::OnCollision(EnemyController& enemy) {
  Cut(enemy, damage, Normalize(Owner().Position() - enemy.CurrentPosition));
  // Counts this cut first, so with a limit of 3 the third cut ends the flight.
  if (++currentBouncingCount >= UserConfig::Instance->bouncingShurikenBouncingCount) {
    SetDisableBullet();
    return;
  }
  target = RandomEnemy(&enemy);
  if (!target) SetDisableBullet();
  hitSfx->PlayOneShot();
}

}  // namespace brakkon
