#pragma once

#include "arsenal/abilities/blade_controller.h"

namespace brakkon {

class AudioSource;

// A pooled blade that homes in on a random enemy, and after each cut on another, until it is spent.
class BouncingShurikenController : public BladeController {
 public:
  float moveSpeed = 25;
  // Not on the blade itself, whose last cut would be silenced with it.
  AudioSource* hitSfx = nullptr;

  void SetShuriken(TankWeaponController* weapon);
  void SetDisableBullet();

  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnCollision(EnemyController& enemy);

  EnemyController* target = nullptr;
  int currentBouncingCount = 0;
};

}  // namespace brakkon
