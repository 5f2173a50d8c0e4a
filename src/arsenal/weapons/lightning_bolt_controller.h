#pragma once

#include <vector>

#include "arsenal/weapons/special_weapon.h"

namespace brakkon {

class AudioSource;
class EnemyController;
class ParticleSystem;

// The Tesla's special: bolts that lock on to the enemies near its object and shock them several times a second.
class LightningBoltController : public SpecialWeapon {
 public:
  // One for each bolt. It is active, and on its enemy, while the bolt is locked.
  std::vector<Object*> lightningBoltEndPoint;
  ParticleSystem* barrelFx = nullptr;
  AudioSource* lightningSfx = nullptr;

  void Disarm() override;

  void Awake() override;
  void Update() override;

 private:
  void Shock();
  void UpdateLocks();
  EnemyController* FindEnemyInAttackArea() const;
  // How far the enemy is beyond the bolts' reach; negative within it.
  float DistanceOutOfRange(const EnemyController& enemy) const;
  void ShowBolts(bool isFighting);

  std::vector<EnemyController*> targets;
  float currentAttackCoolTime = 0;
};

}  // namespace brakkon
