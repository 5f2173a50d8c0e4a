/*
 * Works out the player's damage and deals it to enemies. The helpers read the active tank's gun
 * and the user configuration, so both must exist before a call. Strike makes the critical roll,
 * scales the damage and passes it on as a loss of health.
 */
#include "arsenal/damage.h"

#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "battle/enemy_controller.h"
#include "data/user_config.h"
#include "platform/core/random.h"

namespace brakkon {

TankWeaponController& MainGun() { return *TankController::Instance->TankWeapon; }

bool IsFighting() { return MainGun().IsFireEnabled; }

float AbilityDamage(float multiply) { return MainGun().GetAbilityDamage(multiply); }

float DroneDamageFactor() { return 1 + UserConfig::Instance->GetTalentFraction(TalentType::ReinforceDrone); }

// The talent's total counts in seconds, not as a share: 10 s with a total of 3 leaves 7 s.
float ShieldRegenTime(float seconds) {
  return seconds - UserConfig::Instance->GetTalentTotal(TalentType::ReinforceShield);
}

bool RollCritical() {
  return TankController::Instance->IsAbilitySelected(AbilityType::Critical) &&
         Random().Chance(UserConfig::Instance->criticalPer);
}

bool Strike(EnemyController& enemy, float damage, Vec3 direction, const StrikeOptions& options) {
  const bool isCritical = RollCritical();
  // At a factor of 2, a critical hit of 10 takes 20 health.
  if (isCritical) damage *= options.criticalMultiply.value_or(UserConfig::Instance->criticalMultiply);
  enemy.AddHp(-damage, options.flash, direction);
  return isCritical;
}

}  // namespace brakkon
