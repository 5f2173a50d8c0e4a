/*
 * Answers geometric questions about enemies and walls by plain arithmetic on positions. The
 * searches walk EnemyManager's list afresh on each call, and the wall tests read the arena's size
 * from InGameManager, so both instances must exist by then. EnemyTrigger alone works from collider
 * events.
 */
#include "arsenal/targeting.h"

#include "battle/enemy_manager.h"
#include "battle/in_game_manager.h"
#include "platform/core/random.h"

namespace brakkon {

bool Touches(const EnemyController& enemy, Vec3 center, float halfSize) {
  // EnemySize counts as half a side. With halfSize 0.5 and EnemySize 1 the reach is 1.5, so
  // offsets of 1.4 on both axes touch, while edges that just meet do not.
  const float reach = halfSize + enemy.EnemySize;
  return std::abs(enemy.CurrentPosition.x - center.x) < reach && std::abs(enemy.CurrentPosition.z - center.z) < reach;
}

EnemyController* FirstEnemyTouching(Vec3 center, float halfSize, const EnemyController* except) {
  for (EnemyController* enemy : EnemyManager::Instance->EnemyList) {
    if (enemy != except && Touches(*enemy, center, halfSize)) return enemy;
  }
  return nullptr;
}

EnemyController* NearestEnemy(Vec3 position, float range) {
  EnemyController* nearest = nullptr;
  float least = range * range;
  for (EnemyController* enemy : EnemyManager::Instance->EnemyList) {
    const float squaredDistance = SquaredLength(enemy->CurrentPosition - position);
    if (squaredDistance >= least) continue;
    least = squaredDistance;
    nearest = enemy;
  }
  return nearest;
}

EnemyController* RandomEnemy(const EnemyController* except) {
  const std::vector<EnemyController*>& enemies = EnemyManager::Instance->EnemyList;
  const int excepted = static_cast<int>(std::ranges::find(enemies, except) - enemies.begin());
  const int listed = static_cast<int>(enemies.size());
  const int candidates = excepted < listed ? listed - 1 : listed;
  if (candidates == 0) return nullptr;
  const int pick = Random().Range(0, candidates);
  // Steps over the excepted slot: with `excepted` at 2, picks 0 and 1 stand, while 2 and 3 become
  // 3 and 4. If `except` is not listed, `excepted` equals the list's size and no pick shifts.
  return enemies[pick < excepted ? pick : pick + 1];
}

bool RunsIntoWall(Vec3 center, float halfSize, Vec3 direction, Vec3 axis) {
  const float side = glm::sign(glm::dot(direction, axis));
  // At -9 with half size 1.5, heading for the negative wall gives 9 + 1.5 = 10.5, past a wall at
  // 10. Once the square heads back the sum is -7.5, so it is not caught a second time.
  return side * glm::dot(center, axis) + halfSize > WallDistance(axis);
}

float WallDistance(Vec3 axis) {
  return axis.x * InGameManager::Instance->MapWidth + axis.z * InGameManager::Instance->MapHeight;
}

void EnemyTrigger::OnTriggerEnter(Collider& other) {
  if (EnemyController* enemy = EnemyController::Of(other)) Call(onEnter, *enemy);
}

}  // namespace brakkon
