#pragma once

#include "battle/bosses/boss_base.h"

namespace brakkon {

// Bounces along the diagonals and fires volleys of cubes at the tank, which stay in the arena like any other.
class CubeShooterBossController : public BossBase {
 public:
  CubeShooterBossController();

  std::optional<float> SecondsToAttack() const override;

 private:
  void PrepareEntrance(EnemyInfo& info) override { info.direction = RandomDiagonal(); }
  void OnSummoned(const EnemyInfo& info) override;
  // Its clock counts from the end of the last volley.
  bool IsAttackClockRunning() const override { return !isAttack; }
  float Attack() override;
  Routine Volley();

  bool isAttack = false;
  bool hasFired = false;
};

}  // namespace brakkon
