#pragma once

#include "arsenal/abilities/blade_controller.h"

namespace brakkon {

class AudioSource;

// A blade thrown straight ahead. It cuts through every enemy on its way and rebounds off the walls until it is spent.
class ShurikenController : public BladeController {
 public:
  // A cut and a rebound share one pause, so that they never ring out together.
  static constexpr float kSoundInterval = 0.05f;

  // Half the side of its square.
  static constexpr float shurikenSize = 1;

  float moveSpeed = 0;
  AudioSource* hitSfx = nullptr;
  AudioSource* wallSfx = nullptr;

  // A blade that is still flying starts over.
  void SetShuriken(TankWeaponController* weapon, Vec3 pos, Vec3 dir);
  void SetDisableBullet();

  void FixedUpdate() override;
  void Update() override;

 private:
  void ReboundOffWall(Vec3 axis);
  void OnCollision(EnemyController& enemy);
  void OnCollisionToWall();
  void PlaySound(AudioSource& sound);

  bool isEnabled = false;
  Vec3 direction = kForward;
  // The enemy cut last.
  EnemyController* ignoreEnemy = nullptr;
  int bouncingCount = 0;
  double silentUntil = -1;
};

}  // namespace brakkon
