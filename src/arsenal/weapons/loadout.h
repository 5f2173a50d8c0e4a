#pragma once

#include <vector>

#include "data/game_types.h"

namespace brakkon {

class SpecialWeapon;

// All that sets one tank type's armament apart: its built-in abilities and its special weapon, if any.
struct Loadout {
  TankType tankType = TankType::Destroyer;
  std::vector<SpecialWeapon*> specials;

  // Gives the type's run abilities to the player's tank, whoever the carrier is, and arms the specials.
  void Arm() const;
  void ListSpecialsOnPauseScreen() const;
  void OnFire() const;
  void Disarm() const;
};

}  // namespace brakkon
