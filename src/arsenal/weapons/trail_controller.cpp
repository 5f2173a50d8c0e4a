/*
 * Drops a point at the owner's place every 0.1 seconds and, at the same pace, tests the enemies
 * against the points still alive; ageing runs in every frame. The derived trails supply the effect
 * and may change the first point's life and the reach.
 */
#include "arsenal/weapons/trail_controller.h"

#include "arsenal/countdown.h"
#include "battle/enemy_controller.h"
#include "battle/enemy_manager.h"
#include "data/user_config.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

constexpr float kPointInterval = 0.1f;
constexpr float kPointSquaredRadius = 1;

}  // namespace

void TrailController::Arm() {
  trailFx->Play();
  collPos = {{Owner().Position(), FirstPointLifeTime()}};
  collCheckTime = 0;
}

void TrailController::Disarm() {
  trailFx->Stop();
  trailFx->Clear();
}

void TrailController::Update() {
  for (CollInfo& point : collPos) point.lifeTime -= Time::Delta();
  std::erase_if(collPos, [](const CollInfo& point) { return point.lifeTime < 0; });
  if (!CountDown(collCheckTime)) return;
  collCheckTime = kPointInterval;
  // Tests before the new point is added, so a fresh point first counts at the next check.
  TestPoints();
  collPos.push_back({Owner().Position(), kPointLifeTime});
}

void TrailController::TestPoints() const {
  const std::vector<EnemyController*>& enemies = EnemyManager::Instance->EnemyList;
  for (size_t i = 0; i < enemies.size(); ++i) {
    EnemyController& enemy = *enemies[i];
    // For Blaze, a size of 0.6 leaves 1 - 0.36 = 0.64, a reach of 0.8. From size 1 up nothing is
    // left, and no distance is small enough.
    const float squaredReach = kPointSquaredRadius - SizeHandicap(enemy);
    const auto reaches = [&](const CollInfo& point) {
      return SquaredLength(enemy.CurrentPosition - point.pos) < squaredReach;
    };
    // One point in reach is enough: overlapping points do not afflict an enemy more than once a
    // check.
    if (std::ranges::any_of(collPos, reaches)) Afflict(enemy);
  }
}

float BlazeController::FirstPointLifeTime() const { return UserConfig::Instance->blazeDuration; }

float BlazeController::SizeHandicap(const EnemyController& enemy) const { return enemy.EnemySize * enemy.EnemySize; }

void BlazeController::Afflict(EnemyController& enemy) const { enemy.SetBurning(AbilityType::Blaze); }

void PathOfFrostController::Afflict(EnemyController& enemy) const { enemy.SetPathOfFrostSlow(); }

}  // namespace brakkon
