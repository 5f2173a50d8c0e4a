#pragma once

#include "arsenal/abilities/drone_controller.h"

namespace brakkon {

class LaserTankWeaponController;
class ParticleSystem;

// One of a PhotonCruiser's swarm. It circles a random enemy until its magazine is empty, then dives back under its
// ship to reload. It leaves its parent when it wakes, and is off until SetDrone.
class ScavengerDroneController : public DroneController {
 public:
  // Plays the swarm's shot sound. An escort's drones have none.
  LaserTankWeaponController* laserWeapon = nullptr;
  ParticleSystem* fireFx = nullptr;

  void SetDrone(Object& commandShip);

  void Awake() override;
  void Update() override;

 private:
  void ChooseTarget();
  void ReturnToShip();
  void Attack();
  void FireWeapon(Vec3 dir);
  void FireEnd();

  Object* commandShipTransform = nullptr;
  // How hard it is pulled home; it grows for as long as the drone is returning.
  float returnFactor = 0;
  int currentBulletCount = 0;
};

}  // namespace brakkon
