/*
 * Flies a blade that cuts enemies and reflects off walls for a limited number of hits. SetShuriken
 * has to come first, as it supplies the heading, damage and rebound count and raises isEnabled,
 * without which both updates do nothing. Update then moves the blade each frame, while FixedUpdate
 * tests walls before enemies, so a cut already carries the reflected heading.
 */
#include "arsenal/abilities/shuriken_controller.h"

#include "arsenal/tank_weapon_controller.h"
#include "arsenal/targeting.h"
#include "battle/fx_manager.h"
#include "data/user_config.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

constexpr Vec3 kWallFxOffset{0, 0.8f, 0};
// The sparks fly from just short of the wall.
constexpr float kWallFxShare = 0.9f;
// The spark sprays alike both ways along its own x axis: it lies along an end wall as it is, and along a side wall
// turned a quarter round.
constexpr float kSideWallSparkYaw = 90;

}  // namespace

void ShurikenController::SetShuriken(TankWeaponController* weapon, Vec3 pos, Vec3 dir) {
  SetDisableBullet();
  Owner().SetPosition(pos);
  shurikenObj->SetActive(true);
  trailFx->Play();
  damage = weapon->GetAbilityDamage(UserConfig::Instance->shurikenDamageMultiply);
  isEnabled = true;
  direction = dir;
  bouncingCount = UserConfig::shurikenBouncingCount;
  ignoreEnemy = nullptr;
}

void ShurikenController::SetDisableBullet() {
  isEnabled = false;
  shurikenObj->SetActive(false);
  trailFx->Stop();
}

void ShurikenController::Update() {
  if (!isEnabled) return;
  Owner().Translate(direction * moveSpeed * Time::Delta());
  Spin();
}

void ShurikenController::FixedUpdate() {
  if (!isEnabled) return;
  // In a corner both calls can act in one step, and the second works with the heading that the
  // first has turned.
  ReboundOffWall(kForward);
  ReboundOffWall(kRight);
  if (EnemyController* enemy = FirstEnemyTouching(Owner().Position(), shurikenSize, ignoreEnemy)) OnCollision(*enemy);
}

void ShurikenController::ReboundOffWall(Vec3 axis) {
  const Vec3 position = Owner().Position();
  if (!RunsIntoWall(position, shurikenSize, direction, axis)) return;

  const Vec3 outward = axis * glm::sign(glm::dot(direction, axis));
  const Vec3 heading = Normalize(direction);
  // The straight gap to the wall, stretched to the length along the heading. With the wall at 10,
  // the blade at 7 and a heading 45 degrees off, 3 / 0.707 gives about 4.24, and the sparks appear
  // about 3.8 along.
  const float wayToWall = (WallDistance(axis) - glm::dot(position, outward)) / glm::dot(heading, outward);
  const Quat spark = Yaw(axis == kForward ? 0 : kSideWallSparkYaw);
  FxManager::Instance->PlayShurikenHitFx(position + kWallFxOffset + heading * (kWallFxShare * wayToWall), spark);

  direction = Horizontal(glm::reflect(direction, outward));
  OnCollisionToWall();
}

void ShurikenController::OnCollision(EnemyController& enemy) {
  Cut(enemy, damage, direction);
  // Without this the same enemy would be cut again on every physics step of the overlap. Only one
  // enemy is remembered, so cutting another makes the first one vulnerable again.
  ignoreEnemy = &enemy;
  sounds.Play(*hitSfx);
}

void ShurikenController::OnCollisionToWall() {
  // The wall hit that brings the count to 0 ends the flight: a count of 3 gives two rebounds and
  // stops at the third wall.
  if (--bouncingCount <= 0) SetDisableBullet();
  sounds.Play(*wallSfx);
}

}  // namespace brakkon
