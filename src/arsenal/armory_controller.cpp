/*
 * Keeps ready-made bullets, mines, turrets and bouncing blades and lends them out. Start fills the
 * pools from the effect manager's prefabs, so that manager has to exist by then. Renters hand
 * objects back through the Return methods, and the two resets take back whatever is still out.
 */
#include "arsenal/armory_controller.h"

#include "arsenal/abilities/bouncing_shuriken_controller.h"
#include "arsenal/abilities/guardian_turret_controller.h"
#include "arsenal/abilities/mine_controller.h"
#include "arsenal/bullet_controller.h"
#include "battle/fx_manager.h"
#include "platform/core/log.h"

namespace brakkon {
namespace {

// Bullets and mines can outgrow these counts: a 301st bullet in use at once is made on the spot.
// Turrets and blades cannot.
constexpr int kBulletCount = 300;
constexpr int kMineCount = 20;
constexpr int kTurretCount = 3;
constexpr int kBouncingShurikenCount = 10;

}  // namespace

void ArmoryController::Start() {
  const FxManager& fx = *FxManager::Instance;
  bullets.Fill(fx.bulletPrefab, Owner(), kBulletCount);
  mines.Fill(fx.TNT_Prefab, Owner(), kMineCount);
  turrets.Fill(fx.guardianTurretPrefab, Owner(), kTurretCount);
  bouncingShurikens.Fill(fx.bouncingShurikenPrefab, Owner(), kBouncingShurikenCount);
}

BulletController* ArmoryController::LaunchBullet(TankWeaponController* weapon, Vec3 pos, Quat rot, float damage,
                                                 int colorIndex) {
  BulletController* bullet = RentBullet();
  // The pose comes before SetBullet, which reads the flight direction from the object's forward.
  bullet->Owner().SetPose(pos, rot);
  bullet->SetBullet(weapon, damage, colorIndex);
  return bullet;
}

BulletController* ArmoryController::RentBullet() { return bullets.RentOrGrow(); }

MineController* ArmoryController::RentTNT() { return mines.RentOrGrow(); }

BouncingShurikenController* ArmoryController::RentBouncingShuriken() {
  BouncingShurikenController* blade = bouncingShurikens.Rent();
  if (!blade) Log("No Shuriken");
  return blade;
}

// The loop ends only because disabling a turret takes it off the in-use list. Taking the last one
// afresh each time avoids iterating over a list that shrinks meanwhile.
void ArmoryController::ResetGuardianTurret() {
  while (!turrets.InUse().empty()) turrets.InUse().back()->SetDisableTurret();
}

// As with the turrets, each SetDisableMine has to shorten the list for the loop to end.
void ArmoryController::ResetTNT() {
  while (!mines.InUse().empty()) mines.InUse().back()->SetDisableMine();
}

}  // namespace brakkon
