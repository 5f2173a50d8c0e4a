#pragma once

#include <vector>

#include "battle/bosses/boss_base.h"

namespace brakkon {

class AbsorbChildBossController;

// Never moves. It summons its children at the edges of the arena, and is healed by each one that crawls home.
class AbsorbBossController : public BossBase {
 public:
  AbsorbBossController();

  // One for each stage point after the first, which is the boss's own.
  std::vector<AbsorbChildBossController*> children;
  // For its look: a child has arrived.
  Action onAbsorb;

  // Takes in a child's remaining hit points.
  void Absorb(float childHp);
  std::optional<float> SecondsToAttack() const override { return AttackClock(); }

 private:
  void PrepareEntrance(EnemyInfo& info) override;
  void OnSummoned(const EnemyInfo& info) override;
  void ShedCubes(Vec3 attackDir) override;
  void OnReturned() override;
  // Its clock counts from the moment that the last of its children is gone.
  bool IsAttackClockRunning() const override;
  // Summons its children.
  float Attack() override;

  // The wave whose cube speed the next child gets. It carries over from one fight to the next.
  int summonCount = 1;
};

}  // namespace brakkon
