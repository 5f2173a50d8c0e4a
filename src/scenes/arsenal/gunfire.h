#pragma once

#include "platform/core/color.h"

namespace brakkon {

class Object;
class ParticleSystem;

// Templates.
void MakeBullet(Object& object);
void MakeMuzzleFlash(Object& object);

// The flicker and tracers of a gun that hits without bullets, along the new child's +z, from Play until Stop.
ParticleSystem& AddTracerFire(Object& parent, Vec3 muzzle, Color color, float reach);

}  // namespace brakkon
