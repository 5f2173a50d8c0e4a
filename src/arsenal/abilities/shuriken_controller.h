#pragma once

#include "arsenal/abilities/blade_controller.h"
#include "battle/throttled_sound.h"

namespace brakkon {

// A blade thrown straight ahead. It cuts through every enemy on its way and rebounds off the walls until it is spent.
class ShurikenController : public BladeController {
 public:
  // Half the side of its square.
  static constexpr float shurikenSize = 1;

  float moveSpeed = 0;
  AudioSource* hitSfx = nullptr;
  AudioSource* wallSfx = nullptr;
  // A cut and a rebound share one pause, so that they never ring out together.
  ThrottledSound sounds;

  // A blade that is still flying starts over.
  void SetShuriken(TankWeaponController* weapon, Vec3 pos, Vec3 dir);
  void SetDisableBullet();

  void FixedUpdate() override;
  void Update() override;

 private:
  void ReboundOffWall(Vec3 axis);
  void OnCollision(EnemyController& enemy);
  void OnCollisionToWall();

  bool isEnabled = false;
  Vec3 direction = kForward;
  // The enemy cut last.
  EnemyController* ignoreEnemy = nullptr;
  int bouncingCount = 0;
};

}  // namespace brakkon
