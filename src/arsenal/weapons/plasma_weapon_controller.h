#pragma once

#include <vector>

#include "arsenal/weapons/projectile.h"
#include "arsenal/weapons/special_weapon.h"

namespace brakkon {

// A ball of plasma, or a fragment of one. It flies straight and bursts on the first thing that it meets.
class PlasmaBallController : public Projectile {
 public:
  void Fire(float newDamage, Vec3 startPos, Vec3 dir, bool isMainBullet, Action onHit);

  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Action OnHit;
};

// The Plasma's special: a big ball that bursts into a ring of small ones.
class PlasmaWeaponController : public SpecialWeapon {
 public:
  ParticleSystem* fireFx = nullptr;
  AudioSource* plasmaSfx = nullptr;

  void Disarm() override;

  void Start() override;

 private:
  int RequiredAttackCount() const override;
  void Launch() override;
  void Split();

  PlasmaBallController* plasmaMainBullet = nullptr;
  std::vector<PlasmaBallController*> seperatePlasmaBullet;
};

}  // namespace brakkon
