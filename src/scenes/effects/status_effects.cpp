/*
 * Attaches a looping emitter to an enemy's model for freezing, shock or burning, and returns it to
 * the caller. All three share the offset and the box below, and differ in rate, motion and colour.
 */
#include "scenes/effects/effects.h"
#include "scenes/effects/recipes.h"
#include "scenes/palette.h"

namespace brakkon {
namespace {

// The model stands from 0 to 1, so a box 0.6 high around 0.75 covers 0.45 to 1.05, and its width
// of 1.25 leaves 0.125 outside each side.
constexpr Vec3 kUpperHalf{0, 0.75f, 0};
// A little larger than the cube, so that the particles are born outside it.
constexpr Vec3 kShell{1.25f, 0.6f, 1.25f};

}  // namespace

ParticleSystem& AddFreezingFx(Object& model) {
  return AddParticles(model,
                      {.kind = ParticleKind::Star,
                       .rate = 9,
                       .loop = true,
                       .life = {0.4f, 0.7f},
                       .shape = EmitterShape::Box,
                       .box = kShell,
                       .drift = {0, -0.25f, 0},
                       .size = {0.25f, 0.45f},
                       .color = Hex(0xdff6ff),
                       .fadeIn = 0.3f,
                       .local = true},
                      kUpperHalf);
}

// A spark lives at most 0.14 seconds, so at 28 a second only about three show at once; the burst
// adds two more at the start of each loop of one second.
ParticleSystem& AddLightningShockFx(Object& model) {
  return AddParticles(model,
                      {.kind = ParticleKind::Spark,
                       .burst = 2,
                       .rate = 28,
                       .duration = 1,
                       .loop = true,
                       .life = {0.07f, 0.14f},
                       .shape = EmitterShape::Box,
                       .box = kShell,
                       .speed = {3, 5},
                       .size = 0.08f,
                       .stretch = 0.1f,
                       .color = Hex(0xfff27a),
                       .otherColor = Hex(0x9fe8ff),
                       .local = true},
                      kUpperHalf);
}

// Not local, unlike the other two: flames stay in the world where they were born, so a moving
// enemy trails them.
ParticleSystem& AddBurningFx(Object& model) {
  return AddParticles(model,
                      {.rate = 14,
                       .loop = true,
                       .life = {0.3f, 0.5f},
                       .shape = EmitterShape::Box,
                       .box = kShell,
                       .drift = {0, 1.5f, 0},
                       .size = {0.45f, 0.7f},
                       .endSize = 0.3f,
                       .color = palette::kFlame,
                       .endColor = palette::kEmber,
                       .fadeIn = 0.15f},
                      kUpperHalf);
}

}  // namespace brakkon
