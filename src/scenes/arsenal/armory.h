#pragma once

namespace brakkon {

class FxManager;

// Builds the armory with its ability objects, and gives the effect registry the templates of the tank's side: bullet,
// muzzle flash, mine, turret, bouncing shuriken, sonic shock wave, and the tank's own and its buffs' effects.
void BuildArmory(FxManager& fx);

}  // namespace brakkon
