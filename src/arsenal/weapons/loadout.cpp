/*
 * Sorts a tank type's two built-in abilities by their place in AbilityType and passes run events
 * on to the specials. Values below Count go to the player's tank as run abilities, and values
 * above it are listed on the pause screen. Count itself passes neither test, so such a slot is
 * ignored.
 */
#include "arsenal/weapons/loadout.h"

#include "arsenal/tank_controller.h"
#include "arsenal/weapons/special_weapon.h"
#include "data/user_config.h"
#include "screens/run/pause_ui_controller.h"

namespace brakkon {
namespace {

std::array<AbilityType, 2> BuiltInAbilities(TankType type) {
  return {UserConfig::GetTankDefaultAbility(type, 0), UserConfig::GetTankDefaultAbility(type, 1)};
}

}  // namespace

void Loadout::Arm() const {
  for (const AbilityType ability : BuiltInAbilities(tankType)) {
    if (ability < AbilityType::Count) TankController::Instance->AddAbility(ability);
  }
  for (SpecialWeapon* special : specials) special->Arm();
}

void Loadout::ListSpecialsOnPauseScreen() const {
  for (const AbilityType ability : BuiltInAbilities(tankType)) {
    if (ability > AbilityType::Count) PauseUIController::Instance->AddAbility(ability);
  }
}

void Loadout::OnFire() const {
  for (SpecialWeapon* special : specials) special->OnFire();
}

void Loadout::Disarm() const {
  for (SpecialWeapon* special : specials) special->Disarm();
}

}  // namespace brakkon
