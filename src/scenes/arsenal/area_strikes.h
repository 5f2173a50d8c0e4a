/*
 * Declares the builders of the area attacks; forward declarations are enough, since only
 * references pass through here.
 */
#pragma once

namespace brakkon {

class FlameNovaController;
class IcicleAbilityController;
class Object;
class ThunderStormController;

FlameNovaController& BuildFlameNova(Object& parent);
IcicleAbilityController& BuildIcicles(Object& parent);
ThunderStormController& BuildThunderStorm(Object& parent);
// A template.
void MakeSonicShockWave(Object& object);

}  // namespace brakkon
