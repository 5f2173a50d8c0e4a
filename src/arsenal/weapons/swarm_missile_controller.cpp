/*
 * Flies a missile that rises first and then curves ever harder towards a randomly chosen enemy.
 * SetTarget starts the flight, and Update steers and speeds it up until OnCollision ends it.
 */
#include "arsenal/weapons/swarm_missile_controller.h"

#include "arsenal/damage.h"
#include "arsenal/targeting.h"
#include "battle/enemy_controller.h"

namespace brakkon {
namespace {

constexpr float kLaunchSpeed = 5;
constexpr float kAcceleration = 5;
constexpr float kTopSpeed = 20;
constexpr float kRiseTime = 0.2f;
constexpr float kTopTurnRate = 10;
constexpr Vec3 kAimOffset{0, 0.8f, 0};

}  // namespace

void SwarmMissileController::SetTarget(Vec3 startPos, float dmg) {
  EnemyController* enemy = RandomEnemy();
  if (!enemy) return;
  // The target is set before TakeOff, so Update can rely on it whenever the missile is flying.
  // With no enemy to pick, the missile is left as it was.
  target = enemy;
  speed = kLaunchSpeed;
  turnElapsedTime = -kRiseTime;
  Owner().SetForward(kUp);
  TakeOff(dmg, startPos);
}

void SwarmMissileController::Update() {
  if (!IsFlying()) return;
  if (!target->IsEnabled) {
    // The target is gone, so the missile bursts where it is and strikes nobody.
    OnCollision(false);
    return;
  }
  Object& missile = Owner();
  // The time starts at -0.2, which clamps to 0 and keeps the missile going straight up. The rate
  // then grows with the square of the time: 2.5 at 0.5 seconds and the full 10 from 1 second on.
  const float turn = kTopTurnRate * Clamp01(turnElapsedTime) * Clamp01(turnElapsedTime);
  const Vec3 toTarget = target->CurrentPosition + kAimOffset - missile.Position();
  missile.SetForward(Lerp(missile.Forward(), toTarget, Time::Delta() * turn));
  direction = missile.Forward();
  FlyStraight(speed);
  speed = std::min(speed + kAcceleration * Time::Delta(), kTopSpeed);
  turnElapsedTime += Time::Delta();
}

void SwarmMissileController::OnCollision(bool isAttack) {
  SetDisabled();
  Explode();
  if (isAttack) Strike(*target, damage, Normalize(Horizontal(target->CurrentPosition - Owner().Position())));
}

}  // namespace brakkon
