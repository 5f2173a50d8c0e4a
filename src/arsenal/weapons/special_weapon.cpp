/*
 * Counts the carrier's shots towards the next launch and works out damage for the player's tank or
 * an escort.
 */
#include "arsenal/weapons/special_weapon.h"

#include "arsenal/damage.h"
#include "arsenal/tank_weapon_controller.h"

namespace brakkon {
namespace {

constexpr int kShowroomAttackCount = 5;

}  // namespace

void SpecialWeapon::OnFire() {
  const int every = RequiredAttackCount();
  // A weapon with a count of 0 never reaches the counter, so OnFire does nothing for it.
  if (every > 0 && counter.Count(every)) Launch();
}

void SpecialWeapon::SetShopWeaponCoolTime() { counter.shotsLeft = kShowroomAttackCount; }

float SpecialWeapon::Damage(float multiply) const {
  return isEscort ? MainGun().Damage * multiply : AbilityDamage(multiply);
}

}  // namespace brakkon
