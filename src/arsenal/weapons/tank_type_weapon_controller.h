#pragma once

#include "arsenal/tank_weapon_controller.h"
#include "arsenal/weapons/loadout.h"

namespace brakkon {

// The main gun together with its tank type's loadout, to which it passes on what happens to it.
class TankTypeWeaponController : public TankWeaponController {
 public:
  Loadout loadout;

  void SetWeaponInfo(float damage) override;
  void SetShopWeaponCoolTime() override;
  void OnFire() override { loadout.OnFire(); }
  void CollisionToEnemy() override;
  void ResetWeapon() override;
};

}  // namespace brakkon
