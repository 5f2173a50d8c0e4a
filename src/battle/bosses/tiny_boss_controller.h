#pragma once

#include "battle/bosses/boss_base.h"

namespace brakkon {

// Races round the arena at first, then swells and slows down with every percent of its hit points that it loses.
class TinyBossController : public BossBase {
 public:
  TinyBossController();

  void OnCollisionToTank(Vec3 dir) override;

 private:
  void PrepareEntrance(EnemyInfo& info) override;
  void OnSummoned(const EnemyInfo& info) override;
  void OnHit() override;
  void PlayDeathSound() override;
  void SetSpeedDelay() { isSpeedDelay = false; }

  float originSpeed = 0;
  // It has just touched the tank, and a hit must not set it moving.
  bool isSpeedDelay = false;
};

}  // namespace brakkon
