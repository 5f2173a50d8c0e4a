#pragma once

#include <optional>

#include "platform/core/math.h"

namespace brakkon {

class EnemyController;
class TankWeaponController;

// The active tank's gun, from which all of the player's damage is scaled.
TankWeaponController& MainGun();
// True while a wave is fought or the showroom previews a tank. Most ability clocks stand still otherwise.
bool IsFighting();

// The main gun's damage with its AttackUp bonus, times an ability's multiplier.
float AbilityDamage(float multiply);
// What the ReinforceDrone talent makes of the damage of drones and turrets.
float DroneDamageFactor();

// A shield's configured time to grow back, less what the ReinforceShield talent takes off.
float ShieldRegenTime(float seconds);

// Draws a random number only while the tank owns Critical.
bool RollCritical();

struct StrikeOptions {
  bool flash = true;
  // In place of the configured factor.
  std::optional<float> criticalMultiply;
};

// Hurts an enemy, with one critical roll. Returns whether the hit was critical.
bool Strike(EnemyController& enemy, float damage, Vec3 direction, const StrikeOptions& options = {});

}  // namespace brakkon
