/*
 * Fires one main ball and, when it hits, a ring of fragments made of the same class. The main ball
 * carries an action that calls Split, while fragments carry none, so the chain ends after one
 * step. All balls are made in Start and reused, and the number of fragments is fixed there.
 */
#include "arsenal/weapons/plasma_weapon_controller.h"

#include "arsenal/damage.h"
#include "battle/enemy_controller.h"
#include "battle/fx_manager.h"
#include "data/user_config.h"
#include "platform/core/log.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

constexpr float kBallSpeed = 15;
constexpr float kFragmentFlightScale = 1.5f;
constexpr float kFragmentBurstScale = 1;
// The main ball's size over a fragment's.
constexpr float kMainBallSize = 2;

}  // namespace

void PlasmaBallController::Fire(float newDamage, Vec3 startPos, Vec3 dir, bool isMainBullet, Action onHit) {
  // The main ball flies at scale 2 * 1.5 = 3 and bursts at 2; a fragment flies at 1.5 and bursts
  // at 1.
  const Vec3 size = kOne * (isMainBullet ? kMainBallSize : 1);
  modelObj->SetLocalScale(size * kFragmentFlightScale);
  wakeFx->Owner().SetLocalScale(size * kFragmentFlightScale);
  explosionFx->Owner().SetLocalScale(size * kFragmentBurstScale);
  direction = dir;
  OnHit = std::move(onHit);
  TakeOff(newDamage, startPos);
}

void PlasmaBallController::Update() { FlyStraight(kBallSpeed); }

void PlasmaBallController::OnTriggerEnter(Collider& other) {
  // Switching the ball off does not move it, so Split can still read from it where the burst took
  // place.
  SetDisabled();
  Explode();
  if (EnemyController* enemy = EnemyController::Of(other)) Strike(*enemy, damage, direction);
  Call(OnHit);
}

void PlasmaWeaponController::Start() {
  if (isEscort) Log("Sub Plasma Weapon Start");
  const Prefab& prefab = FxManager::Instance->plasmaBulletPrefab;
  plasmaMainBullet = CreateProjectile<PlasmaBallController>(prefab);
  seperatePlasmaBullet.resize(UserConfig::Instance->plasmaSeperateCount);
  for (PlasmaBallController*& fragment : seperatePlasmaBullet)
    fragment = CreateProjectile<PlasmaBallController>(prefab);
}

void PlasmaWeaponController::Disarm() {
  // Disarm may come before Start has made the balls. The fragment list is then empty and needs no
  // check.
  if (plasmaMainBullet) plasmaMainBullet->SetDisabled();
  for (PlasmaBallController* fragment : seperatePlasmaBullet) fragment->SetDisabled();
}

int PlasmaWeaponController::RequiredAttackCount() const { return UserConfig::Instance->plasmaRequiredAttackCount; }

void PlasmaWeaponController::Launch() {
  fireFx->Play();
  plasmaSfx->Play();
  // If the main ball is still flying, it is taken back to the barrel and its first flight ends
  // without a split.
  plasmaMainBullet->Fire(Damage(UserConfig::Instance->plasmaDamageMultiply), barrel->Position(), barrel->Forward(),
                         /*isMainBullet=*/true, [this] { Split(); });
}

void PlasmaWeaponController::Split() {
  const Object& ball = plasmaMainBullet->Owner();
  const float damage = Damage(UserConfig::Instance->plasmaSeperateDamageMultiply);
  for (size_t i = 0; i < seperatePlasmaBullet.size(); ++i) {
    // Spreads the fragments evenly around the ball's forward: 8 of them stand 45 degrees apart,
    // starting at 0. Each sets out one unit from the centre, along its own direction.
    const Vec3 direction = Yaw(i * 360.0f / seperatePlasmaBullet.size()) * ball.Forward();
    seperatePlasmaBullet[i]->Fire(damage, ball.Position() + direction, direction, /*isMainBullet=*/false, nullptr);
  }
}

}  // namespace brakkon
