/*
 * Tells the special weapon base how many attacks a cast takes and performs that cast with the
 * armory's escort copies of the abilities.
 */
#include "arsenal/sub_tanks/sub_tank_strike_controller.h"

#include "arsenal/abilities/flame_nova_controller.h"
#include "arsenal/abilities/icicle_controller.h"
#include "arsenal/armory_controller.h"
#include "data/user_config.h"

namespace brakkon {

// It keeps the beam's pace, not the ability's own.
int SubTankStrikeController::RequiredAttackCount() const { return UserConfig::Instance->laserRequiredAttackCount; }

void SubTankStrikeController::Launch() {
  // Any ability other than Icicle ends up as a flame nova, fired from this object's position.
  if (ability == AbilityType::Icicle) {
    ArmoryController::Instance->subIcicleAbility->SummonIcicle();
  } else {
    ArmoryController::Instance->subTankFlameNova->FireFlameNova(Owner().Position());
  }
}

}  // namespace brakkon
