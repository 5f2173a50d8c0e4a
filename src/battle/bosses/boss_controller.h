#pragma once

#include "battle/bosses/boss_base.h"

namespace brakkon {

// The chaser: it heads straight for the tank for as long as that lives, and sheds big cubes as it is hurt.
class BossController : public BossBase {
 public:
  BossController();

 private:
  void PrepareEntrance(EnemyInfo& info) override;
  void OnSummoned(const EnemyInfo& /*info*/) override { chasingType = ChasingType::Chasing; }
};

}  // namespace brakkon
