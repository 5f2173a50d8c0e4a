#pragma once

#include <vector>

#include "arsenal/abilities/drone_controller.h"

namespace brakkon {

class AudioSource;

// Circles the tank and sprays plain bullets from all its barrels to a steady beat.
class RadiationDroneController : public DroneController {
 public:
  std::vector<Object*> barrelTransform;
  AudioSource* fireSfx = nullptr;

  void SetDrone(TankWeaponController* gun);

  void Update() override;

 private:
  void FireWeapon();
};

}  // namespace brakkon
