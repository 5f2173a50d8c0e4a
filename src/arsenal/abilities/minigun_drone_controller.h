#pragma once

#include "arsenal/abilities/drone_controller.h"

namespace brakkon {

class AudioSource;
class ParticleSystem;

// Hunts one enemy at a time and hoses it from close by. With nothing to hunt it circles the tank.
class MinigunDroneController : public DroneController {
 public:
  ParticleSystem* fireFx = nullptr;
  AudioSource* fireSfx = nullptr;

  void SetDrone(TankWeaponController* gun);

  void Update() override;

 private:
  void ChooseTarget();
  void Attack();
  void FireWeapon(Vec3 dir);
  void FireEnd();
};

}  // namespace brakkon
