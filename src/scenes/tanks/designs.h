/*
 * Declares the functions that hand out the tanks' descriptions and furnish their projectiles and
 * effects: a design comes back by value, while a Make function returns nothing and leaves its work
 * in the Object it is given.
 */
#pragma once

#include "scenes/tanks/tank_rig.h"

namespace brakkon {

TankDesign DestroyerDesign();
TankDesign DestroyerMk2Design();
TankDesign GatlingDesign();
TankDesign GatlingMk2Design();
TankDesign MammothDesign();
TankDesign MammothMk2Design();
TankDesign TeslaDesign();
TankDesign PlasmaDesign();
TankDesign PhotonCruiserDesign();
TankDesign SonicDesign();
TankDesign BattleShipDesign();
TankDesign BlazeTankDesign();
TankDesign FrostDesign();

// The templates of their projectiles and effects.
void MakeSwarmMissile(Object& object);
void MakePlasmaBall(Object& object);
void MakeBombardBolt(Object& object);
void MakeBombardMuzzleFlash(Object& object);
void MakeBombardBurst(Object& object);
void MakeCannonBall(Object& object);

}  // namespace brakkon
