#pragma once

namespace brakkon {

class Object;

// The templates of what the tank sets down on the floor.
void MakeMine(Object& object);
void MakeGuardianTurret(Object& object);

}  // namespace brakkon
