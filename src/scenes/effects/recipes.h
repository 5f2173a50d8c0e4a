#pragma once

#include "platform/graphics/particle_system.h"

// The ingredients of most effects. Each is one burst; change a field for anything else.
namespace brakkon::recipe {

inline constexpr Color kFlame = Hex(0xffb347);
inline constexpr Color kEmber = Hex(0xff5a1f);
inline constexpr Color kWhiteHot = Hex(0xfff3c4);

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
