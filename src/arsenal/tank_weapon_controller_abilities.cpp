/*
 * Launches the abilities that hang on the gun, using objects held by the shared ArmoryController.
 * Fire calls LaunchDueAbilities once for each shot, and each ability listed there counts those
 * shots on its own counter until it is due. Drones and revolving blades do not wait for shots:
 * AddAbility starts them when they are picked. At a reset, RecallAbilities cancels a waiting throw
 * and withdraws the objects that it names.
 */
#include "arsenal/abilities/bouncing_shuriken_controller.h"
#include "arsenal/abilities/flame_nova_controller.h"
#include "arsenal/abilities/guardian_turret_controller.h"
#include "arsenal/abilities/icicle_controller.h"
#include "arsenal/abilities/mine_controller.h"
#include "arsenal/abilities/minigun_drone_controller.h"
#include "arsenal/abilities/radiation_drone_controller.h"
#include "arsenal/abilities/revolve_shuriken_controller.h"
#include "arsenal/abilities/shuriken_controller.h"
#include "arsenal/abilities/thunder_storm_controller.h"
#include "arsenal/armory_controller.h"
#include "arsenal/tank_controller.h"
#include "arsenal/tank_model_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "data/user_config.h"
#include "data/user_data.h"

namespace brakkon {
namespace {

constexpr float kSecondShurikenDelay = 0.2f;

bool HasMultiShuriken() { return UserData::Instance->GetTalentLevel(TalentType::MultiShuriken) > 0; }

}  // namespace

void TankWeaponController::LaunchDueAbilities() {
  using enum AbilityType;
  const UserConfig& config = *UserConfig::Instance;
  ArmoryController& armory = *ArmoryController::Instance;
  const Vec3 position = tankController->CurrentPosition;
  const auto isDue = [this](AbilityType ability, int every) {
    // The order of the test matters: while an ability is not owned its counter does not move, so
    // counting begins with the first shot after it is picked.
    return Owns(ability) && shotCounters[ability].Count(every);
  };

  // The tests are independent, so one shot can launch several abilities.
  if (isDue(Mine, config.mineRequiredAttackCount)) CreateTNT(position);
  if (isDue(Shuriken, config.shurikenRequiredAttackCount)) SetShuriken();
  if (isDue(GuardianTurret, config.guardianTurretRequiredAttackCount)) SetGuardianTurret(position);
  if (isDue(BouncingShuriken, config.bouncingShurikenRequiredAttackCount)) SetBouncingShuriken();
  if (isDue(FlameNova, config.fireStormRequiredAttackCount)) armory.flameNove->FireFlameNova(position);
  if (isDue(Icicle, config.icicleRequiredAttackCount)) armory.icicleAbility->SummonIcicle();
  if (isDue(ThunderStorm, config.thunderStormRequiredAttackCount)) armory.thunderStorm->FireThunderStorm();
}

void TankWeaponController::CreateTNT(Vec3 pos) {
  MineController& mine = *ArmoryController::Instance->RentTNT();
  // Placed before SetMine, so the mine is already at the tank's position when it starts.
  mine.Owner().SetPose(pos, kNoRotation);
  mine.SetMine();
}

void TankWeaponController::SetShuriken() {
  ThrowShuriken(0);
  if (HasMultiShuriken()) secondShuriken = StartRoutine(ThrowSecondShuriken());
}

void TankWeaponController::ThrowShuriken(int index) {
  // Aim and position are read at the moment of the throw, so the second blade follows where the
  // tank is and aims 0.2 seconds later.
  const Vec3 aim = tankModel->GetBarrelTransform(TankModelController::kFrontBarrel)->Forward();
  ArmoryController::Instance->shuriken[index]->SetShuriken(this, Owner().Position(), aim);
}

Routine TankWeaponController::ThrowSecondShuriken() {
  co_await Seconds(kSecondShurikenDelay);
  ThrowShuriken(1);
}

void TankWeaponController::SetGuardianTurret(Vec3 pos) {
  // Null means that no turret can be had now; the shot then brings none.
  if (GuardianTurretController* turret = ArmoryController::Instance->RentGuardianTurret())
    turret->SetOnTurret(this, pos);
}

void TankWeaponController::SetBouncingShuriken() {
  const int count = HasMultiShuriken() ? 2 : 1;
  for (int i = 0; i < count; ++i) {
    // Each blade is rented by itself, so one can be launched even if the other cannot be had.
    if (BouncingShurikenController* blade = ArmoryController::Instance->RentBouncingShuriken())
      blade->SetShuriken(this);
  }
}

void TankWeaponController::SetMinigunDrone() { ArmoryController::Instance->miniGunDrone->SetDrone(this); }

void TankWeaponController::SetRadiationDrone() { ArmoryController::Instance->radiationDrone->SetDrone(this); }

void TankWeaponController::SetRevolveShuriken() {
  const auto& blades = ArmoryController::Instance->revolveShuriken;
  blades[0]->SetShuriken(this, 0);
  // The talent is looked up only when the ability is picked, unlike for the thrown and bouncing
  // blades, which ask at each launch.
  if (HasMultiShuriken()) blades[1]->SetShuriken(this, 180);
}

void TankWeaponController::RecallAbilities() {
  ArmoryController& armory = *ArmoryController::Instance;
  // Stopped before the blades are recalled, or the waiting routine could throw the second one
  // after the reset.
  StopRoutine(secondShuriken);
  for (ShurikenController* blade : armory.shuriken) blade->SetDisableBullet();
  // The drones and blades are told to stop whether or not their ability was owned.
  armory.radiationDrone->SetDisableDrone();
  armory.miniGunDrone->SetDisableDrone();
  for (RevolveShurikenController* blade : armory.revolveShuriken) blade->SetDisableBullet();
  armory.ResetGuardianTurret();
  armory.ResetTNT();
  armory.icicleAbility->ClearAllIcicle();
}

}  // namespace brakkon
