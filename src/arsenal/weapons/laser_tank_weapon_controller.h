#pragma once

#include <vector>

#include "arsenal/weapons/special_weapon.h"
#include "battle/throttled_sound.h"

namespace brakkon {

class LaserController;
class ScavengerDroneController;

// The PhotonCruiser's specials: the beam, and the swarm of drones whose ship is this component's object.
class LaserTankWeaponController : public SpecialWeapon {
 public:
  LaserController* laser = nullptr;
  std::vector<ScavengerDroneController*> scavengerDroneList;
  ThrottledSound scavengerDroneSfx;

  void PlayScavengerDroneSfx() { scavengerDroneSfx.Play(); }

  void Arm() override;
  void Disarm() override;

 private:
  int RequiredAttackCount() const override;
  void Launch() override;
};

}  // namespace brakkon
