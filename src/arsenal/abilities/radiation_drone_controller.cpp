/*
 * Circles the tank without picking a target, and for each shot has the weapon create one bullet
 * per barrel.
 */
#include "arsenal/abilities/radiation_drone_controller.h"

#include "arsenal/bullet_controller.h"
#include "arsenal/countdown.h"
#include "arsenal/tank_weapon_controller.h"
#include "data/user_config.h"
#include "platform/audio/audio_source.h"

namespace brakkon {
namespace {

constexpr float kAttackCoolTime = 0.5f;
constexpr Vec3 kMuzzleOffset{0, 1, 0};

}  // namespace

void RadiationDroneController::SetDrone(TankWeaponController* gun) {
  Deploy(*gun, UserConfig::Instance->radiationDroneDamageMultiply);
}

void RadiationDroneController::Update() {
  CountDown(currentAttackCoolTime);
  // IsFireEnabled comes first because TakeShot starts the wait when it succeeds; the other way
  // round, a held gun would waste shots.
  if (weapon->IsFireEnabled && TakeShot(kAttackCoolTime)) FireWeapon();
  CircleTank(-1);
}

void RadiationDroneController::FireWeapon() {
  for (const Object* barrel : barrelTransform) {
    // The barrel gives only the direction: the bullets share one starting point.
    weapon->CreateBullet(Owner().Position() + kMuzzleOffset, barrel->Rotation(), ShotDamage(),
                         BulletController::kRadiationColor);
  }
  fireSfx->Play();
}

}  // namespace brakkon
