#pragma once

#include "battle/enemy_controller.h"

namespace brakkon {

// A grey target in the showroom: it flashes when it is hit, but never moves or dies.
class ShopDummyEnemyController : public EnemyController {
 public:
  void SetEnemyInfo(const EnemyInfo& info) override;
  void AddHp(float value, bool isFlicking, Vec3 attackDir) override;
  // It does not belong in the cube pool.
  void ReturnEnemy() override { RemoveEnemy(); }
};

}  // namespace brakkon
