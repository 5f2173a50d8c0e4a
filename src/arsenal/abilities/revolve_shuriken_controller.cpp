/*
 * Place sets the blade afresh each frame from the tank's position, on the orbit in a fight and
 * below the tank otherwise. The angle moves on only in a fight and at one common speed, so blades
 * running together keep the spacing of their start angles.
 */
#include "arsenal/abilities/revolve_shuriken_controller.h"

#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "battle/enemy_controller.h"
#include "data/user_config.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

constexpr float kOrbitRadius = 3;
constexpr float kOrbitDegreesPerSecond = 360;
constexpr Vec3 kParkOffset{0, -10, 0};
constexpr float kCriticalMultiply = 2;

}  // namespace

void RevolveShurikenController::SetShuriken(TankWeaponController* weapon, float startAngle) {
  damage = weapon->Damage * UserConfig::Instance->revolveShurikenDamageMultiply;
  angle = startAngle;
  // Placed before it is switched on, so it does not appear at its old spot.
  Place();
  Owner().SetActive(true);
  trailFx->Play();
}

void RevolveShurikenController::SetDisableBullet() { Owner().SetActive(false); }

void RevolveShurikenController::Place() {
  const Vec3 offset = IsFighting() ? Yaw(angle) * kForward * kOrbitRadius : kParkOffset;
  Owner().SetPosition(TankController::Instance->CurrentPosition + offset);
  // Hides only the blade: its owner must stay active, or no Update would bring it back.
  shurikenObj->SetActive(IsFighting());
}

void RevolveShurikenController::Update() {
  Place();
  if (!IsFighting()) return;
  angle = std::fmod(angle + kOrbitDegreesPerSecond * Time::Delta(), 360.0f);
  Spin();
}

void RevolveShurikenController::OnTriggerEnter(Collider& other) {
  EnemyController* enemy = EnemyController::Of(other);
  if (!enemy) return;
  const Vec3 direction = Normalize(Owner().Position() - enemy->CurrentPosition);
  // The attack bonus is read at the hit, so one picked after SetShuriken counts too.
  Cut(*enemy, damage * MainGun().GetAttackUpPercent(), direction, {.criticalMultiply = kCriticalMultiply});
  hitSfx->PlayOneShot();
}

}  // namespace brakkon
