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

// The enemy that a collider is part of, or null.
EnemyController* EnemyOf(const Collider& collider);

// Reports the enemies that enter its object's trigger, for a controller that sits on another object.
class EnemyTrigger : public Component {
 public:
  std::function<void(EnemyController&)> onEnter;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace brakkon
