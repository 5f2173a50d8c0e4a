#pragma once

#include <array>

#include "arsenal/pool.h"
#include "battle/throttled_sound.h"
#include "platform/core/component.h"

namespace brakkon {

class BouncingShurikenController;
class BulletController;
class FlameNovaController;
class GuardianTurretController;
class IcicleAbilityController;
class MineController;
class MinigunDroneController;
class RadiationDroneController;
class RevolveShurikenController;
class ShurikenController;
class TankWeaponController;
class ThunderStormController;

// The store of everything that the player's side fires or lays: pools of what comes in numbers, made before the first
// wave, and the ability objects of which there is only one.
class ArmoryController : public Component, public Singleton<ArmoryController> {
 public:
  MinigunDroneController* miniGunDrone = nullptr;
  RadiationDroneController* radiationDrone = nullptr;
  std::array<ShurikenController*, 2> shuriken = {};
  std::array<RevolveShurikenController*, 2> revolveShuriken = {};
  FlameNovaController* flameNove = nullptr;
  FlameNovaController* subTankFlameNova = nullptr;
  IcicleAbilityController* icicleAbility = nullptr;
  IcicleAbilityController* subIcicleAbility = nullptr;
  ThunderStormController* thunderStorm = nullptr;
  ThrottledSound guardianTurretFireSfx;

  // Rents a bullet and sends it off from that pose.
  BulletController* LaunchBullet(TankWeaponController* weapon, Vec3 pos, Quat rot, float damage, int colorIndex);

  // Bullets and mines never run out.
  BulletController* RentBullet();
  MineController* RentTNT();
  // Null when all are in use.
  GuardianTurretController* RentGuardianTurret() { return turrets.Rent(); }
  BouncingShurikenController* RentBouncingShuriken();

  void ReturnBullet(BulletController* bullet) { bullets.Return(bullet); }
  void ReturnTNT(MineController* mine) { mines.Return(mine); }
  void ReturnGuardianTurret(GuardianTurretController* turret) { turrets.Return(turret); }
  void ReturnBouncingShuriken(BouncingShurikenController* blade) { bouncingShurikens.Return(blade); }

  const std::vector<BulletController*>& BulletsInUse() const { return bullets.InUse(); }

  void ResetGuardianTurret();
  void ResetTNT();
  void PlayGuardianTurretFireSfx() { guardianTurretFireSfx.Play(); }

  void Awake() override { BecomeInstance(); }
  void Start() override;

 private:
  Pool<BulletController> bullets;
  Pool<MineController> mines;
  Pool<GuardianTurretController> turrets;
  Pool<BouncingShurikenController> bouncingShurikens;
};

}  // namespace brakkon
