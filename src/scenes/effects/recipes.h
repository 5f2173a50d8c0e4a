#pragma once

#include <initializer_list>

#include "platform/graphics/particle_system.h"
#include "scenes/palette.h"

// The ingredients of most effects. Each is one burst; change a field for anything else.
namespace brakkon::recipe {

ParticleOptions Flash(Color color, float size, float life = 0.14f);
// `reach` is about how far they fly.
ParticleOptions Sparks(Color color, int count, float reach);
ParticleOptions Debris(Color color, Color otherColor, int count, float size);
ParticleOptions Puffs(Color color, int count, float size);
// A ring that spreads over the floor to `size`.
ParticleOptions Shockwave(Color color, float size, float life = 0.35f);

// Puts the first emitter on the object itself and the others below it, so that playing the first plays them all.
ParticleSystem& Compose(Object& object, std::initializer_list<ParticleOptions> emitters);

}  // namespace brakkon::recipe
