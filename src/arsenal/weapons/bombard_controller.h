#pragma once

#include <vector>

#include "arsenal/weapons/projectile.h"
#include "arsenal/weapons/special_weapon.h"
#include "battle/throttled_sound.h"

namespace brakkon {

class EnemyController;

// A bolt of the bombard. It homes in on the top of its target, and bursts there or on any enemy in its way.
class BattleShipLaserBulletController : public Projectile {
 public:
  // Only every other bolt is heard bursting.
  bool isSfxPlay = false;

  void Fire(float newDamage, Vec3 startPos, EnemyController& target, float duration);
  void SetDisabled() override;

  void OnTriggerEnter(Collider& other) override;

 private:
  void BurstOn(const EnemyController& enemy);
};

// The BattleShip's secondary battery. Unaimed, it fires in turn from each barrel at whatever enemy is inside the
// trigger on its object.
class BombardController : public SpecialWeapon {
 public:
  std::vector<Object*> laserBarrel;
  // An escort's has no source.
  ThrottledSound laserFireSfx;

  void Arm() override;
  void Disarm() override;

  void Start() override;
  void Update() override;
  void OnTriggerStay(Collider& other) override;

 private:
  void Attack(EnemyController& enemy);

  std::vector<BattleShipLaserBulletController*> laserBullet;
  std::vector<ParticleSystem*> fireFx;
  float coolTime = 0;
  size_t currentBarrelIndex = 0;
  size_t currentBulletIndex = 0;
};

}  // namespace brakkon
