/*
 * Builds a tank overgrown with glowing crystals, with a plough at its bow and a trail of ice
 * behind it. FrostDesign ties the pieces together: two shape functions fill the hull and turret
 * meshes, both by way of Crystal, while FitIceTrail works on the rig and adds the lamp, particles
 * and controllers. The trail's particle systems are built first, and the main one is then handed
 * to PathOfFrostController.
 */
#include "arsenal/sub_tanks/sub_tank_strike_controller.h"
#include "arsenal/weapons/trail_controller.h"
#include "platform/graphics/particle_system.h"
#include "scenes/tanks/designs.h"

namespace brakkon {
namespace {

using namespace kit;

constexpr Color kIce = Hex(0xa8e6ff);
constexpr Color kDeepIce = Hex(0x4ab0f5);

// Grows up from `foot`.
void Crystal(MeshBuilder& b, Vec3 foot, Vec3 turn, float height, Color color, bool mirror = false) {
  // Thickness follows height, so one number scales the whole crystal: a height of 0.86 gives a
  // radius of about 0.146.
  const float radius = height * 0.17f;
  // Inside the group the foot is the origin, so `turn` tilts the crystal about its foot and leaves
  // that where it was put. The two lathes share the ring at 68% of the height; move one and the
  // other must move too, or the tip parts from the shaft.
  b.Group({.at = foot, .turn = turn, .mirror = mirror}, [&] {
    b.Lathe({{radius * 0.6f, 0}, {radius, height * 0.68f}}, {.color = color, .glow = 0.3f, .sides = 5});
    b.Lathe({{radius, height * 0.68f}, {0, height}}, {.color = Lerp(color, kWhite, 0.5f), .glow = 0.4f, .sides = 5});
  });
}

void ShapeHull(MeshBuilder& b, const Chassis& chassis) {
  Hull(b, chassis);
  // The plough, a blade on either side of its point.
  b.Group({.at = {0, 0, chassis.length / 2 + 0.4f}, .turn = {0, 20, 0}, .mirror = true}, [&] {
    // The blade is 0.9 wide about x = 0.42, so it starts at -0.03: it reaches past the centre and
    // meets its mirror image without a gap. The sweep of 20 degrees has to come from the group, as
    // Profile overwrites the turn of its piece.
    Profile(b, {{0.08f, 0.06f}, {-0.08f, 0.26f}, {-0.06f, 0.5f}, {-0.15f, 0.5f}, {-0.18f, 0.06f}}, 0.9f,
            {.at = kRight * 0.42f, .color = kIce});
    b.Box({0.92f, 0.05f, 0.13f}, {.at = {0.42f, 0.51f, -0.1f}, .color = kDeepIce});
    for (const float x : {0.16f, 0.44f, 0.72f}) {
      b.Cone(0.07f, 0.2f, {.at = {x, 0.09f, 0.13f}, .turn = kLengthwise, .color = kArmour, .sides = 4});
    }
  });
  // Struts from 0.1 inside the nose to 0.2 ahead of it, where they end within the blades.
  b.Box({0.12f, 0.1f, 0.3f}, {.at = {0.22f, 0.3f, chassis.length / 2 + 0.05f}, .color = kIron, .mirror = true});
  Crystal(b, {0.62f, 0.56f, -0.66f}, {-28, 0, -16}, 0.66f, kIce, true);
  Crystal(b, {0.66f, 0.56f, -0.48f}, {-4, 20, -34}, 0.42f, kDeepIce, true);
}

void ShapeTurret(MeshBuilder& b, const Chassis& /*chassis*/) {
  Turret(b, {0.82f, 0.38f, 0.86f}, kDeepIce);
  b.Cylinder(0.26f, 0.06f, {.at = {0, 0.45f, -0.06f}, .color = kIron, .sides = 6});
  Crystal(b, {0, 0.44f, -0.06f}, {-5, 0, 0}, 0.86f, kIce);
  Crystal(b, {0.1f, 0.44f, -0.08f}, {-8, 10, -27}, 0.58f, kDeepIce, true);
  Crystal(b, {0, 0.44f, 0.04f}, {32, 0, 0}, 0.42f, kDeepIce);
  Crystal(b, {0, 0.44f, -0.16f}, {-38, 0, 0}, 0.52f, kIce);
  Cannon(b, {.accent = kDeepIce, .muzzle = 1.02f});
  // A spike in place of an open muzzle. Its foot is sunk 0.1 into the barrel, which ends at 1.02,
  // and its tip reaches 0.92 + 0.46 = 1.38, just beyond the design's `muzzle` of 1.3.
  Crystal(b, {0, kGunHeight, 0.92f}, kLengthwise, 0.46f, kIce);
}

ParticleSystem& AddIceTrail(Object& node) {
  // The particles' lives are taken from the trail's points, so that the ice seen on the ground
  // lasts no longer than they do: the sheet lives for the full time, the debris for 70 to 100% of
  // it.
  constexpr float kLife = TrailController::kPointLifeTime;
  ParticleSystem& sheet = AddParticles(node,
                                       {.kind = ParticleKind::GroundGlow,
                                        .rate = 1,
                                        .ratePerUnit = 1.6f,
                                        .loop = true,
                                        .life = kLife,
                                        .size = {1.9f, 2.3f},
                                        .color = Hex(0x7fd0ff, 0.5f),
                                        .fadeOut = 0.25f,
                                        .additive = 0.5f},
                                       kUp * 0.05f);
  AddParticles(sheet.Owner(), {.kind = ParticleKind::Debris,
                               .ratePerUnit = 2.2f,
                               .loop = true,
                               .life = {kLife * 0.7f, kLife},
                               .shape = EmitterShape::Disc,
                               .radius = 0.65f,
                               .spin = 1,
                               .size = {0.14f, 0.32f},
                               .color = kIce,
                               .otherColor = kWhite});
  AddParticles(sheet.Owner(),
               {.kind = ParticleKind::Star,
                .rate = 3,
                .ratePerUnit = 1.5f,
                .loop = true,
                .life = {0.8f, kLife * 0.8f},
                .shape = EmitterShape::Disc,
                .radius = 0.7f,
                .drift = {0, 0.15f, 0},
                .spin = 60,
                .size = {0.3f, 0.6f},
                .color = kWhite,
                .fadeIn = 0.3f},
               kUp * 0.2f);
  return sheet;
}

void FitIceTrail(TankRig& rig) {
  // Sits inside the tallest crystal and turns with the turret. The trail's node below hangs from
  // the root instead, so the turret's turning does not swing it round.
  Object& heart = rig.AddLamp(rig.turret, {0, 0.85f, -0.06f}, kDeepIce.WithAlpha(0.4f), 1.4f);
  AddParticles(heart, {.kind = ParticleKind::Star,
                       .rate = 5,
                       .loop = true,
                       .playOnEnable = true,
                       .life = {0.6f, 1},
                       .radius = 0.55f,
                       .drift = {0, -0.2f, 0},
                       .size = {0.14f, 0.28f},
                       .color = kWhite,
                       .fadeIn = 0.4f});
  Object& node = rig.root.AddChild("IceTrail");
  // The right side of an assignment is evaluated first, so the particles exist before the
  // controller is added to the same node.
  rig.AddSpecial<PathOfFrostController>(node).trailFx = &AddIceTrail(node);
  if (rig.isEscort) rig.AddSpecial<SubTankStrikeController>(node).ability = AbilityType::Icicle;
}

}  // namespace

TankDesign FrostDesign() {
  return {.type = TankType::Frost,
          .name = "Frost",
          .chassis = {.accent = kIce},
          .hull = ShapeHull,
          .turret = ShapeTurret,
          .muzzle = 1.3f,
          .shot = sound::kGunEnergy,
          .fit = FitIceTrail};
}

}  // namespace brakkon
