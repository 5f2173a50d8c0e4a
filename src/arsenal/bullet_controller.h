#pragma once

#include <array>
#include <vector>

#include "platform/core/component.h"

namespace brakkon {

class EnemyController;
class Halo;
class TankWeaponController;

// A pooled bullet of the main gun, an escort or the radiation drone. It flies straight until it meets a wall or an
// enemy, where it may burst into fragments or pierce and fly on.
class BulletController : public Component {
 public:
  enum ColorIndex { kNormalColor, kAttackUpColor, kRadiationColor, kColorCount };

  float moveSpeed = 0;
  Object* bulletObj = nullptr;
  // The lights that take the bullet's colour.
  std::vector<Halo*> bulletRenderer = {};
  // The extra glow of an AttackUp bullet.
  Object* powerUpObj = nullptr;
  std::array<Color, kColorCount> normalBulletColor = {};

  int furryCount = 0;
  int piercingCount = 0;
  // The enemy that it has just hit or was born in.
  EnemyController* ignoreEnemy = nullptr;

  // Sends it off along its forward, as a plain bullet. An escort's bullet has no weapon.
  void SetBullet(TankWeaponController* weapon, float damage, int colorIndex);
  void SetBigSizeBullet();
  void SetDisableBullet();

  void FixedUpdate() override;
  void Update() override;

 private:
  void SetSize(bool isBig);
  void OnCollision(EnemyController& enemy);
  void CreateFragment(float yaw, EnemyController& source);
  void Retire();

  TankWeaponController* weapon = nullptr;
  Vec3 direction = kForward;
  float damage = 0;
  bool isBigSizeBullet = false;
  // Half the side of its hit box.
  float bulletPhysicSize = 0;
  int bulletColorIndex = kNormalColor;
};

}  // namespace brakkon
