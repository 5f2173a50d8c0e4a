/*
 * Builds a gunner with two shoulder mortars, and the burning meteor that serves as its dropped
 * cube. BuildDropTheCubeBoss hands BuildMeteor to the controller as a function, so meteors are
 * made later and each on its own object, with a controller, sounds, a trail and landing dust. The
 * boss's own look is put together at once from marks, pupils, lamps, orbiting stones and the
 * mortar blast. The barrels and their lamps share kMortars, and the eyes and pupils share kEye, so
 * that the separate meshes stay lined up.
 */
#include "battle/bosses/drop_the_cube_boss_controller.h"
#include "battle/bosses/dropped_cube_boss_controller.h"
#include "platform/core/animator.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "scenes/battle/enemy_parts.h"
#include "scenes/bosses/boss_look.h"
#include "scenes/bosses/boss_shapes.h"
#include "scenes/bosses/bosses.h"
#include "scenes/palette.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

using namespace boss_shapes;

constexpr Color kIndigo = Hex(0x6f8cff);
constexpr Color kStone = Hex(0x6e7080);
constexpr Color kLava = palette::kFire;
// Leans each mortar 12 degrees outwards. AddMortarBlast has the resulting position of the mouths
// worked out as plain numbers, so a change of x, y or tilt has to be carried over there.
constexpr Piece kMortars{.at = {0.5f, 0.95f, 0.25f}, .turn = {0, 0, -12}, .mirror = true};
// Measured on the face: x runs across, y out of the face and z up it.
constexpr Vec3 kEye{0.23f, 0, 0.24f};

// A heavy-lidded gunner with a mortar on each shoulder.
void Marks(MeshBuilder& b) {
  Skirt(b);
  OnFace(b, [&] {
    b.Box({0.32f, 0.1f, 0.22f}, {.at = kEye, .color = kIvory, .glow = 0.7f, .bevel = 0.04f, .mirror = true});
    // The heavy lid. Its lower edge is at 0.14 - 0.045 = 0.095 above the eye's centre and the eye
    // reaches 0.11, so it covers the top 0.015.
    b.Box({0.38f, 0.13f, 0.09f},
          {.at = kEye + kForward * 0.14f, .turn = {0, -10, 0}, .color = kInk, .bevel = 0.02f, .mirror = true});
    Emblem(b, Tooth(), {.at = {0, 0, -0.08f}, .turn = {0, 180, 0}, .scale = {0.42f, 1, 0.24f}, .color = kIvory});
    Emblem(b,
           {{-0.36f, 0.08f},
            {-0.28f, 0.08f},
            {-0.28f, 0},
            {0.28f, 0},
            {0.28f, 0.08f},
            {0.36f, 0.08f},
            {0.36f, -0.07f},
            {-0.36f, -0.07f}},
           {.at = {0, 0, -0.25f}, .color = kIvory});
  });
  b.Group(kMortars, [&] {
    b.Box({0.3f, 0.4f, 0.42f}, {.at = {0, -0.25f, 0}, .color = kIron, .bevel = 0.06f});
    b.Cylinder(0.14f, 0.36f, {.at = {0, 0.1f, 0}, .color = kSteel, .sides = 8});
    b.Tube(0.13f, 0.2f, 0.12f, {.at = {0, 0.32f, 0}, .color = kSteel, .sides = 8});
  });
}

void Pupils(MeshBuilder& b) {
  // The eye is 0.1 deep, so 0.05 puts the pupil's middle on its front and lets half of the 0.02
  // thickness stand out. A smaller offset would bury it in the white.
  OnFace(b, [&] { b.Box({0.1f, 0.02f, 0.13f}, {.at = kEye + kUp * 0.05f, .color = kInk, .mirror = true}); });
}

void Lamps(MeshBuilder& b) {
  b.Group(kMortars, [&] {
    // Lies 0.03 below the rim, which is at 0.32 + 0.06 = 0.38, and is slightly wider than the bore
    // of 0.13 so that no gap shows round it.
    b.Disc(0.135f, {.at = {0, 0.35f, 0}, .sides = 8});
    b.Cylinder(0.15f, 0.05f, {.at = {0, 0.1f, 0}, .sides = 8});
  });
}

void OrbitingStones(MeshBuilder& b) {
  b.Around(3, [&] {
    // At 0.98 from the middle the stones clear the corners of the unit cube, which reach about
    // 0.71, at every angle of the spin.
    b.Group({.at = {0, 0, 0.98f}, .turn = {30, 20, 35}}, [&] {
      b.Box(Vec3(0.19f), {.color = kStone, .bevel = 0.035f});
      // Wider than the stone by 0.005, so the lava shows on its faces and does not flicker against
      // them.
      b.Box({0.195f, 0.03f, 0.195f}, {.color = kLava, .glow = 1});
    });
  });
}

ParticleSystem& AddMortarBlast(Object& body) {
  // Only a parent for the four systems below, so that both mortars can be started through one
  // reference.
  ParticleSystem& blast = AddParticles(body, {});
  for (float side : {-1.0f, 1.0f}) {
    // The rim is 0.38 along a barrel that leans 12 degrees: x is 0.5 + 0.38 * sin 12 = 0.58, and y
    // is 0.95 + 0.38 * cos 12 = 1.32. The blast starts a little above that, at 1.35.
    const Vec3 mouth{0.58f * side, 1.35f, kMortars.at.z};
    AddParticles(blast.Owner(), {.burst = 1, .life = 0.2f, .size = 0.9f, .color = kIndigo}, mouth);
    AddParticles(blast.Owner(),
                 {.kind = ParticleKind::Spark,
                  .burst = 9,
                  .life = {0.25f, 0.45f},
                  .shape = EmitterShape::Fountain,
                  .angle = 8,
                  .speed = {4, 9},
                  .size = 0.1f,
                  .color = kWhite,
                  .endColor = kLava},
                 mouth);
  }
  return blast;
}

// Cracks of lava on the top and on every side, and lumps of crust.
void MeteorMarks(MeshBuilder& b) {
  const Piece lava{.color = kLava, .glow = 1};
  // Each beam starts where the one before it ended, so the five make one crack from the top, over
  // the edge and down to the ground. Moving a joint means changing it in two beams.
  b.Around(4, [&] {
    b.Beam({0.14f, 0.99f, 0.24f}, {0.26f, 0.99f, 0.34f}, 0.05f, lava);
    b.Beam({0.26f, 0.99f, 0.34f}, {0.16f, 0.96f, 0.48f}, 0.06f, lava);
    b.Beam({0.16f, 0.96f, 0.48f}, {-0.1f, 0.6f, 0.49f}, 0.06f, lava);
    b.Beam({-0.1f, 0.6f, 0.49f}, {0.14f, 0.36f, 0.49f}, 0.06f, lava);
    b.Beam({0.14f, 0.36f, 0.49f}, {0, 0.02f, 0.49f}, 0.08f, lava);
    b.Rock(0.2f, 3, {.at = {0.46f, 0.08f, 0.46f}, .color = kStone.Shaded(0.7f)});
    b.Rock(0.14f, 5, {.at = {0.41f, 0.92f, 0.41f}, .color = kStone});
  });
}

ParticleSystem& AddLandingDust(Object& meteor) {
  ParticleSystem& ring = AddParticles(
      meteor, {.kind = ParticleKind::GroundRing, .burst = 1, .life = 0.4f, .size = 2, .endSize = 4, .color = kLava},
      kUp * 0.1f);
  AddParticles(ring.Owner(), {.kind = ParticleKind::Smoke,
                              .burst = 10,
                              .life = {0.4f, 0.7f},
                              .shape = EmitterShape::Circle,
                              .radius = 1,
                              .speed = {5, 8},
                              .drag = 4,
                              .size = 0.9f,
                              .endSize = 1.8f,
                              .color = Hex(0xb9b4b0, 0.55f)});
  AddParticles(ring.Owner(), {.kind = ParticleKind::Debris,
                              .burst = 10,
                              .life = {0.6f, 0.9f},
                              .shape = EmitterShape::Dome,
                              .radius = 1,
                              .speed = {6, 10},
                              .gravity = 30,
                              .bounce = 0.3f,
                              .spin = 400,
                              .size = {0.2f, 0.4f},
                              .color = kStone,
                              .otherColor = kLava});
  return ring;
}

// Runs once for each meteor, on an object that the caller provides. AddEnemyParts comes before the
// marks, which hang on the model and need modelRenderer to be set.
void BuildMeteor(Object& object) {
  object.name = "Meteor";
  auto& meteor = object.Add<DroppedCubeBossController>();
  AddEnemyParts(meteor);
  AddModel(meteor.modelRenderer->Owner(), "Marks", SharedMesh("MeteorMarks", MeteorMarks));
  meteor.dropIndicateSfx = &AddSound(object, sound::kMeteorFall);
  meteor.dropSfx = &AddSound(object, sound::kMeteorLand);

  object.AddChild("Trail", kUp).Add<TrailRenderer>(LineStyle{.width = 2.6f, .color = kLava});
  // The dust is built once, while this function is being made, and not on landing. The capture is
  // a reference to a system under the meteor's own object, so the two last equally long.
  meteor.onLanded = [&dust = AddLandingDust(object)] { dust.Play(); };
}

}  // namespace

EnemyController& BuildDropTheCubeBoss(Object& object) {
  auto& boss = object.Add<DropTheCubeBossController>();
  boss.child = BuildMeteor;
  BossLook& look = BossLook::Dress(boss, kIndigo, Marks);
  look.waddle = 2;
  look.AddPupils(0.07f, Pupils);
  look.AddLamps({0, 1.3f, kMortars.at.z}, Lamps);
  // The stones are modelled round their own origin, so turning the part about y carries them round
  // the boss. As a part of their own they can spin without the body.
  look.AddPart("Stones", OrbitingStones, kUp * 0.5f).Add<Spinner>(Vec3(0, 70, 0));
  look.Perform(sound::kBossShot, &AddMortarBlast(look.Body()));
  return boss;
}

}  // namespace brakkon
