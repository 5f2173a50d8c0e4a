#pragma once

#include "battle/bosses/boss_base.h"

namespace brakkon {

class LineRenderer;

// Roams, stops to aim at the tank along a visible lane, and charges. Whatever ends the charge, a wall or the tank,
// knocks two cubes off it and leaves it dazed.
class DashBossController : public BossBase {
 public:
  // Roaming, aiming and charging.
  enum class DashDirection { Direction, Stay, Chasing };

  DashBossController();

  // The aiming lane.
  LineRenderer* tempLineRenderer = nullptr;

  DashDirection State() const { return dashDir; }
  std::optional<float> SecondsToAttack() const override;

  void OnCollisionToTank(Vec3 dir) override;
  void FixedUpdate() override;

 private:
  void PrepareEntrance(EnemyInfo& info) override;
  void OnSummoned(const EnemyInfo& info) override;
  void OnReturned() override;
  void Step() override;
  // Its clock counts the seconds that it roams.
  bool IsAttackClockRunning() const override { return dashDir == DashDirection::Direction && currentMoveSpeed != 0; }
  // Stops to aim.
  float Attack() override;

  void Aim();
  void DashChasing();
  void HitWall();
  void Crash(Vec3 dir);
  void SummonChild(Vec3 dir);

  DashDirection dashDir = DashDirection::Direction;
  double dashAt = 0;
  float dashDamage = 0;
  float defaultDamage = 0;
};

}  // namespace brakkon
