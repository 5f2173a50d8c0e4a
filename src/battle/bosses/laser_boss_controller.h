#pragma once

#include <array>

#include "battle/bosses/boss_base.h"

namespace brakkon {

class AudioSource;
class BossAttackColliderController;

// Sweeps the arena with two crossed beams, which show as thin harmless lines before and after they burn.
class LaserBossController : public BossBase {
 public:
  enum class BeamState { Off, Warning, Firing, Fading };

  // A beam's length and width at a scale of 1.
  static constexpr float kBeamUnit = 10;

  LaserBossController();

  // From the end of one burn to the next warning.
  float attackCoolTime = 0;
  // Carries the beams and turns.
  Object* laserAnchor = nullptr;
  std::array<BossAttackColliderController*, 2> attackCollider{};
  // Each runs along its own x axis.
  std::array<Object*, 2> laserTransform{};
  AudioSource* laserAttackSfx = nullptr;
  AudioSource* laserSfx = nullptr;

  BeamState Beams() const { return beams; }
  std::optional<float> SecondsToAttack() const override;

 private:
  void PrepareEntrance(EnemyInfo& info) override { info.direction = RandomDiagonal(); }
  void OnSummoned(const EnemyInfo& info) override;
  void OnReturned() override { SetBeams(BeamState::Off); }
  // The beams turn all the time, lit or not.
  void Step() override;
  float Attack() override;
  Routine Sweep();
  void SetBeams(BeamState state);

  BeamState beams = BeamState::Off;
  double fireAt = 0;
};

}  // namespace brakkon
