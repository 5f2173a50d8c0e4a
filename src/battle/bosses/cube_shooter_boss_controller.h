#pragma once

#include "battle/bosses/boss_base.h"

namespace brakkon {

// Bounces along the diagonals and fires volleys of cubes at the tank, which stay in the arena like any other.
class CubeShooterBossController : public BossBase {
 public:
  CubeShooterBossController();

  std::optional<float> SecondsToAttack() const override;

  void Update() override;

 private:
  void PrepareEntrance(EnemyInfo& info) override { info.direction = RandomDiagonal(); }
  void OnSummoned(const EnemyInfo& info) override;
  Routine Volley();

  // Seconds to the next volley, counted from the end of the last.
  float currentAttackCoolTime = 0;
  bool isAttack = false;
  bool hasFired = false;
};

}  // namespace brakkon
