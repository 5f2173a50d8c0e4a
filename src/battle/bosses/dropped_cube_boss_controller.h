#pragma once

#include "battle/enemy_controller.h"

namespace brakkon {

class AudioSource;

// A meteor. It hangs out of sight over its marker, falls, and only then counts as an enemy: an obstacle that crumbles
// by the second and blows up when the tank touches it.
class DroppedCubeBossController : public EnemyController {
 public:
  static constexpr float kHangTime = 1.5f;
  static constexpr float kFallTime = 0.3f;

  AudioSource* dropSfx = nullptr;
  AudioSource* dropIndicateSfx = nullptr;
  Action onLanded;

  // `startPos` is where it will land.
  void SetEnemyInfo(const EnemyInfo& info) override;
  void AddHp(float value, bool isFlicking, Vec3 attackDir) override;
  void OnCollisionToTank(Vec3 dir) override;
  // Also takes it out of the air, so that it never lands.
  void ReturnEnemy() override;
  void Update() override;

 private:
  void Land();

  float currentDecreaseHpTime = 0;
};

}  // namespace brakkon
