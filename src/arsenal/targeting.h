#pragma once

#include <functional>

#include "platform/core/component.h"

namespace brakkon {

class EnemyController;

// Whether the square about `center` overlaps the enemy's, seen from above.
bool Touches(const EnemyController& enemy, Vec3 center, float halfSize);

// These search the live enemies and return null when none fits. The earlier one in the list wins a tie.
EnemyController* FirstEnemyTouching(Vec3 center, float halfSize, const EnemyController* except = nullptr);
EnemyController* NearestEnemy(Vec3 position, float range);
EnemyController* RandomEnemy(const EnemyController* except = nullptr);

// Whether a square that is heading that way has run into a wall across `axis`, which is kRight or kForward.
bool RunsIntoWall(Vec3 center, float halfSize, Vec3 direction, Vec3 axis);
// How far the walls across that axis are from the middle of the arena.
float WallDistance(Vec3 axis);

// Reports the enemies that enter its object's trigger, for a controller that sits on another object.
class EnemyTrigger : public Component {
 public:
  std::function<void(EnemyController&)> onEnter;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace brakkon
