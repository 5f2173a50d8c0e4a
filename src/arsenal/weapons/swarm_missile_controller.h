#pragma once

#include "arsenal/weapons/projectile.h"

namespace brakkon {

class EnemyController;

// A missile that rises, then bends ever harder towards a random enemy. Whatever it touches sets it off, and it is
// always its own target that takes the damage.
class SwarmMissileController : public Projectile {
 public:
  // Does nothing while there is no enemy.
  void SetTarget(Vec3 startPos, float dmg);

  void Update() override;
  void OnTriggerEnter(Collider& /*other*/) override { OnCollision(true); }

 private:
  void OnCollision(bool isAttack);

  EnemyController* target = nullptr;
  float speed = 0;
  float turnElapsedTime = 0;
};

}  // namespace brakkon
