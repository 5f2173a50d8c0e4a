#pragma once

#include <vector>

#include "arsenal/weapons/projectile.h"
#include "arsenal/weapons/special_weapon.h"

namespace brakkon {

// A ball of the energy cannon. It goes through every enemy in its way; only a wall stops it.
class BattleShipCannonBallController : public Projectile {
 public:
  void Fire(float newDamage, Vec3 startPos, Vec3 dir);

  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine BurnOut();
};

// The BattleShip's main battery: a volley of three balls, one after the other.
class EnergyCannonController : public SpecialWeapon {
 public:
  ParticleSystem* fireFx = nullptr;
  // None on an escort.
  AudioSource* cannonFireSfx = nullptr;

  void Disarm() override;

  void Start() override;

 private:
  int RequiredAttackCount() const override;
  void Launch() override;
  Routine FireCoroutine(size_t index, float delay);

  std::vector<BattleShipCannonBallController*> cannonBall;
};

}  // namespace brakkon
