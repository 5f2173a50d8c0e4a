/*
 * Lets the main gun handle each event first and then hands it to the loadout or its specials, so
 * these are armed after the gun has its damage. The shop cool time goes to the specials alone.
 */
#include "arsenal/weapons/tank_type_weapon_controller.h"

#include "arsenal/weapons/special_weapon.h"

namespace brakkon {

void TankTypeWeaponController::SetWeaponInfo(float damage) {
  TankWeaponController::SetWeaponInfo(damage);
  loadout.Arm();
  loadout.ListSpecialsOnPauseScreen();
}

void TankTypeWeaponController::SetShopWeaponCoolTime() {
  for (SpecialWeapon* special : loadout.specials) special->SetShopWeaponCoolTime();
}

void TankTypeWeaponController::CollisionToEnemy() {
  TankWeaponController::CollisionToEnemy();
  for (SpecialWeapon* special : loadout.specials) special->OnContact();
}

void TankTypeWeaponController::ResetWeapon() {
  TankWeaponController::ResetWeapon();
  loadout.Disarm();
}

}  // namespace brakkon
