/*
 * Describes the Tesla tank as data plus three callbacks. TeslaDesign hands out ShapeHull and
 * ShapeTurret, which add static geometry to a mesh builder, and FitChainLightning, which adds the
 * moving and glowing parts to a rig. The three meet at kOrb: the turret mesh has its sphere there,
 * and the crown and the lamp are placed on the same point. The bolts then run from the lamp's
 * object to end points kept in a list on the lightning controller.
 */
#include "arsenal/weapons/lightning_bolt_controller.h"
#include "platform/core/animator.h"
#include "platform/graphics/particle_system.h"
#include "scenes/arsenal/bolt.h"
#include "scenes/tanks/designs.h"

namespace brakkon {
namespace {

using namespace kit;

constexpr Color kArc = Hex(0x8fdcff);
constexpr Color kCopper = Hex(0xe89a55);
constexpr Vec3 kOrb{0, 1.17f, -0.06f};
constexpr int kBoltCount = 3;
constexpr int kEscortBoltCount = 2;

void ShapeHull(MeshBuilder& b, const Chassis& chassis) {
  Hull(b, chassis);
  // Capacitors.
  for (const float z : {-0.62f, -0.36f}) {
    // Cylinders are placed by their centres, so the three pieces stack without gaps: 0 to 0.08,
    // 0.08 to 0.22 and 0.22 to 0.28 above the group's origin.
    b.Group({.at = {chassis.TreadCenter(0).x + 0.01f, 0.6f, z}, .mirror = true}, [&] {
      b.Cylinder(0.1f, 0.08f, {.at = kUp * 0.04f, .color = kIron, .sides = 6});
      b.Cylinder(0.075f, 0.14f, {.at = kUp * 0.15f, .color = kArc, .glow = 1, .sides = 6});
      b.Cylinder(0.1f, 0.06f, {.at = kUp * 0.25f, .color = kArmour, .taper = {0.6f, 0.6f}, .sides = 6});
    });
  }
}

void ShapeTurret(MeshBuilder& b, const Chassis& chassis) {
  Turret(b, {0.82f, 0.34f, 0.86f}, chassis.accent);
  Cannon(b, {.accent = chassis.accent, .radius = 0.07f, .muzzle = 1.1f});
  for (const float z : {0.56f, 0.82f}) {
    Sleeve(b, 0.1f, z - 0.02f, z + 0.02f, {.at = kUp * kGunHeight, .color = kArc, .glow = 1, .sides = 8});
  }
  b.Cylinder(0.13f, 0.66f, {.at = {0, 0.7f, kOrb.z}, .color = kCopper, .taper = {0.5f, 0.5f}, .sides = 8});
  for (int i = 0; i < 3; ++i) {
    // Gives radii 0.33, 0.265 and 0.2 at heights 0.49, 0.67 and 0.85, a stack that narrows towards
    // the orb.
    const float radius = 0.33f - 0.065f * i, y = 0.49f + 0.18f * i;
    b.Cylinder(radius, 0.1f, {.at = {0, y, kOrb.z}, .color = chassis.accent, .bevel = 0.035f});
    // Half the disc's height is 0.05; the extra 0.004 lifts the ring off the top face so that the
    // two do not share a plane.
    b.Ring(radius * 0.5f, radius * 0.68f, {.at = {0, y + 0.054f, kOrb.z}, .color = kArc, .glow = 1});
  }
  b.Sphere(0.17f, {.at = kOrb, .color = kArc, .glow = 0.75f, .sides = 10, .smooth = true});
}

// Coordinates are relative to the orb's centre, because the part is placed at kOrb. The tips stand
// 0.33 out, clear of the orb's radius of 0.17.
void ShapeCrown(MeshBuilder& b) {
  b.Around(3, [&] {
    b.Beam({0, -0.2f, 0.05f}, {0, -0.1f, 0.3f}, 0.035f, {.color = kSteel});
    b.Beam({0, -0.11f, 0.3f}, {0, 0.08f, 0.33f}, 0.035f, {.color = kSteel});
    b.Sphere(0.045f, {.at = {0, 0.1f, 0.33f}, .color = kWhite, .glow = 1, .sides = 6});
  });
}

// Light and sparks for as long as it plays.
ParticleSystem& AddCrackle(Object& parent, bool playOnEnable) {
  ParticleSystem& glow = AddParticles(parent, {.rate = 22,
                                               .loop = true,
                                               .playOnEnable = playOnEnable,
                                               .life = 0.08f,
                                               .size = {1, 1.7f},
                                               .color = kArc.WithAlpha(0.8f),
                                               .local = true});
  AddParticles(glow.Owner(), {.kind = ParticleKind::Spark,
                              .rate = 30,
                              .loop = true,
                              .life = {0.1f, 0.22f},
                              .speed = {4, 8},
                              .drag = 4,
                              .size = 0.1f,
                              .color = kWhite,
                              .endColor = kArc});
  return glow;
}

void FitChainLightning(TankRig& rig) {
  // A part of its own, since the spinner turns a whole object and the turret mesh has to stay
  // still.
  Object& crown = rig.AddPart(rig.turret, "Crown", ShapeCrown, kOrb);
  crown.Add<Spinner>(kUp * 140.0f);
  Object& orb = rig.AddLamp(rig.turret, kOrb, kArc.WithAlpha(0.55f), 1.1f);

  Object& node = rig.root.AddChild("ChainLightning");
  auto& lightning = rig.AddSpecial<LightningBoltController>(node);
  // Created with playOnEnable off, so enabling the orb does not start it, unlike the crackle at
  // each end point below.
  lightning.barrelFx = &AddCrackle(orb, false);
  lightning.lightningSfx = &AddSound(node, sound::kChainLightning);
  for (int i = 0; i < (rig.isEscort ? kEscortBoltCount : kBoltCount); ++i) {
    Object& end = node.AddChild("EndPoint");
    AddCrackle(end, true);
    BuildBolt(end, orb, end, {.color = Hex(0x7fb4ff), .width = rig.isEscort ? 0.24f : 0.32f});
    lightning.lightningBoltEndPoint.push_back(&end);
  }
}

}  // namespace

TankDesign TeslaDesign() {
  return {.type = TankType::Tesla,
          .name = "Tesla",
          .chassis = {.accent = Hex(0x5a7bff)},
          .hull = ShapeHull,
          .turret = ShapeTurret,
          .muzzle = 1.1f,
          .shot = sound::kGunEnergy,
          .fit = FitChainLightning};
}

}  // namespace brakkon
