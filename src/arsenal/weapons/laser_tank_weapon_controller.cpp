/*
 * Fires the beam when the shot count is reached, and ties the drones to the run: Arm hands them
 * this object, and Disarm shuts down beam and drones together.
 */
#include "arsenal/weapons/laser_tank_weapon_controller.h"

#include "arsenal/abilities/scavenger_drone_controller.h"
#include "arsenal/weapons/laser_controller.h"
#include "data/user_config.h"
#include "platform/core/log.h"

namespace brakkon {

void LaserTankWeaponController::Arm() {
  // The base call loads the shot counter with the full count, which this override would otherwise
  // skip.
  SpecialWeapon::Arm();
  for (ScavengerDroneController* drone : scavengerDroneList) drone->SetDrone(Owner());
}

void LaserTankWeaponController::Disarm() {
  laser->SetOffLaser();
  for (ScavengerDroneController* drone : scavengerDroneList) {
    drone->SetDisableDrone();
    if (isEscort) Log("Drone Disable");
  }
}

int LaserTankWeaponController::RequiredAttackCount() const { return UserConfig::Instance->laserRequiredAttackCount; }

void LaserTankWeaponController::Launch() {
  const UserConfig& config = *UserConfig::Instance;
  laser->SetOnLaser(Damage(config.laserDamageMultiply), config.laserDuration);
}

}  // namespace brakkon
