#pragma once

#include "battle/enemy_controller.h"

namespace brakkon {

class AbsorbBossController;

// Crawls straight to the absorb boss and, unless it is shot first, gives it the hit points that it has left.
class AbsorbChildBossController : public EnemyController {
 public:
  AbsorbBossController* parentAbsorb = nullptr;

  void SetEnemyInfo(const EnemyInfo& info) override;
  void AddHp(float value, bool isFlicking, Vec3 attackDir) override;
  void OnCollisionToTank(Vec3 dir) override;
  void ReturnEnemy() override { RemoveEnemy(); }
  void Update() override;
};

}  // namespace brakkon
