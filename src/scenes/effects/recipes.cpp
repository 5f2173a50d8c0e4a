/*
 * Fills in ParticleOptions for the common ingredients of effects and hangs them on objects. The
 * first five functions only return options, which a caller may alter before passing them on;
 * Compose makes the emitters. endSize is a factor on size, not a size of its own, and the sums
 * here rest on that.
 */
#include "scenes/effects/recipes.h"

#include "scenes/palette.h"

namespace brakkon::recipe {

ParticleOptions Flash(Color color, float size, float life) {
  // Grows from 0.7 of the given size to 0.7 * 1.4 = 0.98 of it.
  return {.burst = 1, .life = life, .size = size * 0.7f, .endSize = 1.4f, .color = color, .fadeOut = 0.8f};
}

ParticleOptions Sparks(Color color, int count, float reach) {
  // Under drag a spark coasts at most about speed / drag, so a reach of 2 gives speeds of 7.2 to
  // 14.4 and distances of 1.2 to 2.4.
  constexpr float kDrag = 6;
  return {.kind = ParticleKind::Spark,
          .burst = count,
          .life = {0.16f, 0.34f},
          .speed = {reach * kDrag * 0.6f, reach * kDrag * 1.2f},
          .drag = kDrag,
          .size = {0.12f, 0.2f},
          .endSize = 0.3f,
          .stretch = 0.04f,
          .color = color,
          .otherColor = palette::kWhiteHot};
}

ParticleOptions Debris(Color color, Color otherColor, int count, float size) {
  return {.kind = ParticleKind::Debris,
          .burst = count,
          .life = {0.55f, 0.95f},
          .shape = EmitterShape::Dome,
          .radius = size,
          .speed = {4, 9},
          .gravity = 26,
          .bounce = 0.4f,
          .spin = {200, 600},
          .size = {size * 0.55f, size},
          .color = color,
          .otherColor = otherColor};
}

ParticleOptions Puffs(Color color, int count, float size) {
  return {.kind = ParticleKind::Smoke,
          .burst = count,
          .life = {0.4f, 0.7f},
          .shape = EmitterShape::Circle,
          .radius = size * 0.3f,
          .speed = {size * 2, size * 4},
          .drift = {0, 1, 0},
          .drag = 5,
          .size = {size * 0.6f, size},
          .endSize = 1.5f,
          .color = color,
          .fadeOut = 0.8f};
}

ParticleOptions Shockwave(Color color, float size, float life) {
  constexpr float kGrowth = 5;
  return {.kind = ParticleKind::GroundRing,
          .burst = 1,
          .life = life,
          .size = size / kGrowth,
          .endSize = kGrowth,
          .color = color,
          .fadeOut = 0.8f};
}

ParticleSystem& Compose(Object& object, std::initializer_list<ParticleOptions> emitters) {
  // The list must not be empty: its first entry is read without a check, becomes the object's own
  // system and is what the caller gets back.
  ParticleSystem& first = object.Add<ParticleSystem>(*emitters.begin());
  for (auto next = emitters.begin() + 1; next != emitters.end(); ++next) AddParticles(object, *next);
  return first;
}

}  // namespace brakkon::recipe
