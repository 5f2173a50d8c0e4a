#pragma once

#include "arsenal/weapons/special_weapon.h"
#include "data/game_types.h"

namespace brakkon {

// Lets a BlazeTank or Frost escort cast its type's built-in ability too, with the armory's second copy of it.
class SubTankStrikeController : public SpecialWeapon {
 public:
  // FlameNova or Icicle.
  AbilityType ability = AbilityType::FlameNova;

 private:
  int RequiredAttackCount() const override;
  void Launch() override;
};

}  // namespace brakkon
