/*
 * Describes the tank's own effects as layers of particles and ribbons, all fixed at set-up. Apart
 * from the speed trail, each template puts one system on the object itself and hangs the rest
 * below it. The explosion and the repair burn out by themselves, while the speed trail and the
 * three buffs loop until they are stopped or switched off. Local layers travel with the tank and
 * the others stay behind in the world.
 */
#include "scenes/arsenal/tank_effects.h"

#include "platform/graphics/line_renderer.h"
#include "platform/graphics/particle_system.h"
#include "scenes/arsenal/palette.h"
#include "scenes/effects/recipes.h"

namespace brakkon {
namespace {

// Lifts flat rings and glows off the ground so that they do not flicker against it; it counts on
// the object's origin being at floor level.
constexpr Vec3 kJustAboveFloor{0, 0.06f, 0};

}  // namespace

// A short blast, then a smouldering wreck. Smoke is released for six seconds and each puff lives
// another 1.4, so the object has to last for over seven seconds or the final puffs vanish in
// mid-air.
void MakeTankExplosion(Object& object) {
  constexpr float kSmoulderTime = 6;
  object.Add<ParticleSystem>(recipe::Flash(palette::kFlame, 8, 0.3f));
  // The fireball starts fast, is soon braked by the drag, and cools from its bright colours to a
  // dark red.
  AddParticles(object, {.kind = ParticleKind::Smoke,
                        .burst = 20,
                        .life = {0.5f, 0.9f},
                        .shape = EmitterShape::Dome,
                        .radius = 0.5f,
                        .speed = {4, 9},
                        .drift = {0, 1.5f, 0},
                        .drag = 4,
                        .size = {0.8f, 1.3f},
                        .endSize = 1.7f,
                        .color = palette::kWhiteHot,
                        .otherColor = palette::kFire,
                        .endColor = Hex(0x5a1c14),
                        .additive = 0.55f});
  AddParticles(object, recipe::Sparks(palette::kFire, 28, 5));
  AddParticles(object, recipe::Debris(gear::kHull, palette::kGunmetal, 18, 0.36f));
  AddParticles(object, recipe::Shockwave(palette::kFlame, 11, 0.5f), {0, -0.4f, 0});

  // The delay lets the blast show before dark smoke covers it.
  AddParticles(object,
               {.kind = ParticleKind::Smoke,
                .rate = 7,
                .duration = kSmoulderTime,
                .delay = 0.3f,
                .life = 1.4f,
                .radius = 0.3f,
                .drift = {0.4f, 2, 0},
                .size = 0.6f,
                .endSize = 2.8f,
                .color = Hex(0x1a1c26, 0.6f),
                .fadeIn = 0.1f,
                .fadeOut = 0.7f},
               {0, 0.5f, 0});
  AddParticles(object,
               {.rate = 16,
                .duration = kSmoulderTime,
                .life = 0.45f,
                .radius = 0.4f,
                .drift = {0, 2.2f, 0},
                .size = {0.7f, 1.2f},
                .endSize = 0.3f,
                .color = palette::kFlame,
                .endColor = palette::kCinder},
               {0, 0.4f, 0});
}

// All layers are local, so they stay with a tank that drives on. The rings rise 2.6 x 0.7, about
// 1.8 units, and the stars 3.5 x 0.7 = 2.45, so both climb from the floor past the template's own
// height of 1.5. The last star is gone after about 0.8 + 0.7 = 1.5 seconds.
void MakeRepairEffect(Object& object) {
  // The template hangs above the tank.
  constexpr Vec3 kFloor{0, -1.5f, 0};
  object.Add<ParticleSystem>(ParticleOptions{.burst = 1,
                                             .life = 0.5f,
                                             .size = 3.2f,
                                             .color = palette::kGreen.WithAlpha(0.6f),
                                             .fadeOut = 0.9f,
                                             .local = true});
  AddParticles(object,
               {.kind = ParticleKind::GroundRing,
                .rate = 4,
                .duration = 0.6f,
                .life = 0.7f,
                .drift = {0, 2.6f, 0},
                .size = 3.2f,
                .endSize = 0.6f,
                .color = palette::kGreen,
                .fadeIn = 0.15f,
                .local = true},
               kFloor);
  AddParticles(object,
               {.kind = ParticleKind::Star,
                .rate = 26,
                .duration = 0.8f,
                .life = 0.7f,
                .shape = EmitterShape::Disc,
                .radius = 1.3f,
                .drift = {0, 3.5f, 0},
                .size = {0.5f, 0.9f},
                .color = palette::kGreen,
                .otherColor = gear::kLime,
                .fadeIn = 0.15f,
                .local = true},
               kFloor);
}

// The ribbons are 0.55 wide and centred 0.58 to either side, so each runs from 0.305 to 0.855 and
// the middle stays clear.
void MakeSpeedTrail(Object& object) {
  for (float side : {-1.0f, 1.0f}) {
    Object& tread = object.AddChild("Tread", {side * 0.58f, 0.03f, -0.7f});
    tread.Add<TrailRenderer>(LineStyle{.width = 0.55f, .color = gear::kCyan.WithAlpha(0.75f), .flat = true}, 0.35f);
    // Plays as soon as the object is switched on, with no call to Play. Stars come by distance, so
    // a tank at rest sheds none.
    tread.Add<ParticleSystem>(ParticleOptions{.kind = ParticleKind::Star,
                                              .ratePerUnit = 1.2f,
                                              .loop = true,
                                              .playOnEnable = true,
                                              .life = 0.35f,
                                              .radius = 0.15f,
                                              .drift = {0, 1.2f, 0},
                                              .size = 0.35f,
                                              .color = gear::kIce});
  }
}

// About 44 x 0.3 = 13 sparks are in the air at a time, each shooting up 7 x 0.3 = 2.1 units.
void MakeFrenzyEffect(Object& object) {
  object.Add<ParticleSystem>(ParticleOptions{.kind = ParticleKind::Spark,
                                             .rate = 44,
                                             .loop = true,
                                             .life = 0.3f,
                                             .shape = EmitterShape::Circle,
                                             .radius = 1.45f,
                                             .drift = {0, 7, 0},
                                             .size = 0.2f,
                                             .stretch = 0.11f,
                                             .color = palette::kGold,
                                             .fadeIn = 0.2f,
                                             .local = true});
  // Three rings a second, each living 0.33 seconds: the next starts as the last one ends.
  AddParticles(object,
               {.kind = ParticleKind::GroundRing,
                .rate = 3,
                .loop = true,
                .life = 0.33f,
                .size = 2.8f,
                .endSize = 1.55f,
                .color = palette::kGold.WithAlpha(0.7f),
                .local = true},
               kJustAboveFloor);
}

void MakeRampageEffect(Object& object) {
  // The negative speed pulls the flames inwards as they rise, by at most 0.5 x 0.55, about 0.28
  // units.
  object.Add<ParticleSystem>(ParticleOptions{.rate = 40,
                                             .loop = true,
                                             .life = {0.35f, 0.55f},
                                             .shape = EmitterShape::Circle,
                                             .radius = 1.3f,
                                             .speed = -0.5f,
                                             .drift = {0, 3, 0},
                                             .size = {0.9f, 1.4f},
                                             .endSize = 0.2f,
                                             .color = Hex(0xff4a2e),
                                             .endColor = palette::kCinder,
                                             .fadeIn = 0.2f,
                                             .local = true});
  // A glow takes half of its 0.8 seconds to fade in, and the next is born 0.4 seconds after it,
  // just at that peak, so the pulses overlap without a gap.
  AddParticles(object,
               {.kind = ParticleKind::GroundGlow,
                .rate = 2.5f,
                .loop = true,
                .life = 0.8f,
                .size = 5.5f,
                .color = palette::kCinder.WithAlpha(0.7f),
                .fadeIn = 0.5f,
                .local = true},
               kJustAboveFloor);
}

// Neither layer is local, so stars and rings trail behind a moving tank. The rate by time keeps
// the effect visible at rest, and the rate by distance thickens it with speed: at 10 units a
// second, 8 + 2 x 10 = 28 stars a second.
void MakeEscapeEffect(Object& object) {
  object.Add<ParticleSystem>(ParticleOptions{.kind = ParticleKind::Star,
                                             .rate = 8,
                                             .ratePerUnit = 2,
                                             .loop = true,
                                             .life = 0.5f,
                                             .shape = EmitterShape::Disc,
                                             .radius = 1,
                                             .drift = {0, 1.8f, 0},
                                             .size = {0.4f, 0.7f},
                                             .color = gear::kCyan});
  AddParticles(object,
               {.kind = ParticleKind::GroundRing,
                .rate = 2,
                .ratePerUnit = 0.9f,
                .loop = true,
                .life = 0.4f,
                .size = 2.4f,
                .endSize = 0.4f,
                .color = gear::kCyan.WithAlpha(0.6f),
                .fadeOut = 0.9f},
               kJustAboveFloor);
}

}  // namespace brakkon
