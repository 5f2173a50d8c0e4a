#pragma once

#include <deque>
#include <vector>

#include "battle/bosses/boss_base.h"

namespace brakkon {

class DroppedCubeBossController;

// Roams and calls down meteors, two or three at a time, which clutter the arena until they crumble or it dies.
class DropTheCubeBossController : public BossBase {
 public:
  DropTheCubeBossController();

  // The meteor, with a DroppedCubeBossController on its root.
  Prefab child;

  std::optional<float> SecondsToAttack() const override { return AttackClock(); }

  void Start() override;

 private:
  void PrepareEntrance(EnemyInfo& info) override;
  void OnSummoned(const EnemyInfo& /*info*/) override { StartAttackClock(kFirstAttackTime); }
  void OnReturned() override;
  float Attack() override;

  Routine Drop();
  void MakeMeteoChild();
  // Sends an idle meteor down on a random point.
  void GetMeteoChild();

  // Those dropped in this fight, alive or not, and those still idle.
  std::vector<DroppedCubeBossController*> childList;
  std::deque<DroppedCubeBossController*> reserveChildList;
};

}  // namespace brakkon
