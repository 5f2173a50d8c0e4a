/*
 * Turns one launch into a staggered volley, with a waiting routine and a ball of its own for each
 * shot. A ball flies straight until it meets something that is not an enemy or its life time runs
 * out. Disarm has to stop routines on both sides: the controller's, which may still launch a ball,
 * and the balls' own burn-out timers.
 */
#include "arsenal/weapons/energy_cannon_controller.h"

#include "arsenal/damage.h"
#include "battle/enemy_controller.h"
#include "battle/fx_manager.h"
#include "data/user_config.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

constexpr int kVolleySize = 3;
constexpr float kVolleyGap = 0.3f;
constexpr float kBallSpeed = 25;
constexpr float kBallLifeTime = 3;

}  // namespace

void BattleShipCannonBallController::Fire(float newDamage, Vec3 startPos, Vec3 dir) {
  direction = dir;
  TakeOff(newDamage, startPos);
  StartRoutine(BurnOut());
}

Routine BattleShipCannonBallController::BurnOut() {
  // At a speed of 25 for 3 seconds, a ball that meets no wall goes out after about 75 units,
  // without a burst.
  co_await Seconds(kBallLifeTime);
  SetDisabled();
}

void BattleShipCannonBallController::Update() { FlyStraight(kBallSpeed); }

void BattleShipCannonBallController::OnTriggerEnter(Collider& other) {
  Explode();
  if (EnemyController* enemy = EnemyController::Of(other)) {
    // The collider stays on after a strike, so the ball can go on to hit the next enemy.
    Strike(*enemy, damage, direction);
  } else {
    SetDisabled();
  }
}

void EnergyCannonController::Start() {
  cannonBall.resize(kVolleySize);
  for (BattleShipCannonBallController*& ball : cannonBall) {
    ball = CreateProjectile<BattleShipCannonBallController>(FxManager::Instance->battleShipCannonBulletPrefab);
  }
}

void EnergyCannonController::Disarm() {
  StopAllRoutines();
  for (BattleShipCannonBallController* ball : cannonBall) {
    ball->StopAllRoutines();
    ball->SetDisabled();
  }
}

int EnergyCannonController::RequiredAttackCount() const {
  return UserConfig::Instance->energyCannonRequiredAttackCount;
}

void EnergyCannonController::Launch() {
  // The three balls leave after 0, 0.3 and 0.6 seconds.
  for (size_t i = 0; i < cannonBall.size(); ++i) StartRoutine(FireCoroutine(i, i * kVolleyGap));
}

Routine EnergyCannonController::FireCoroutine(size_t index, float delay) {
  co_await Seconds(delay);
  // The fight may have ended during the wait. Damage and the barrel's position and heading are
  // also read only now, so each ball follows the aim of its own moment.
  if (!IsFighting()) co_return;
  fireFx->Play();
  if (cannonFireSfx) cannonFireSfx->PlayOneShot();
  cannonBall[index]->Fire(Damage(UserConfig::Instance->energyCannonDamageMultiply), barrel->Position(),
                          barrel->Forward());
}

}  // namespace brakkon
