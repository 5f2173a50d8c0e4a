#pragma once

#include "platform/core/component.h"

namespace brakkon {

class ParticleSystem;
class TankWeaponController;

// A sentry gun set down by the tank. For a while it shoots at the nearest enemy, and never misses.
class GuardianTurretController : public Component {
 public:
  Object* turret = nullptr;
  ParticleSystem* fireFx = nullptr;

  void SetOnTurret(TankWeaponController* weapon, Vec3 pos);
  void SetDisableTurret();

  void Update() override;

 private:
  void Shoot();

  TankWeaponController* weapon = nullptr;
  float damage = 0;
  float currentFireCoolTime = 0;
  float currentLifeTime = 0;
};

}  // namespace brakkon
