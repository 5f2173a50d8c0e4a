#pragma once

namespace brakkon {

class Object;

// The templates of what happens to the tank itself.
void MakeTankExplosion(Object& object);
void MakeRepairEffect(Object& object);
void MakeSpeedTrail(Object& object);

// Those of its three timed buffs, which differ in shape as well as colour since they run together.
void MakeFrenzyEffect(Object& object);
void MakeRampageEffect(Object& object);
void MakeEscapeEffect(Object& object);

}  // namespace brakkon
