#pragma once

namespace brakkon {

class Object;
class TankBuffController;

// The one buff node, with both shields, that every tank's `TankBuff` points at.
TankBuffController& BuildTankBuff();

// The marks on the floor ahead of a turret that show where it aims: the gun's `attackDirImage`.
Object& BuildAimMarker(Object& turret);

}  // namespace brakkon
