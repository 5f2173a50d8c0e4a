/*
 * Builds the BlazeTank, a flamethrower that leaves burning ground behind it. BlazeTankDesign
 * supplies the hull and turret shapes and FitFireTrail, which adds a pilot flame at the muzzle and
 * the controller that lays the trail. The trail's look takes its lifetime from TrailController, so
 * what is seen and what burns are timed by one constant. An escort gets a strike controller as
 * well, on the same node as the trail.
 */
#include "arsenal/sub_tanks/sub_tank_strike_controller.h"
#include "arsenal/weapons/trail_controller.h"
#include "scenes/effects/recipes.h"
#include "scenes/palette.h"
#include "scenes/tanks/designs.h"

namespace brakkon {
namespace {

using namespace kit;

constexpr Color kFlameRed = palette::kEmber;
// Shared by the nozzle's mesh and the design, so that the reported muzzle stays at the visible
// mouth of the gun.
constexpr float kMuzzle = 1.15f;

// An upright drum centred on its origin, 0.36 to either end. The bands and the belt have slightly
// larger radii than the 0.2 of the body, otherwise they would vanish into it. The cap reaches down
// a little below the lid, so no gap shows.
void FuelDrum(MeshBuilder& b, Color accent) {
  b.Cylinder(0.2f, 0.72f, {.color = accent, .bevel = 0.045f, .sides = 10});
  b.Cylinder(0.21f, 0.14f, {.color = kBrass, .sides = 10});
  for (const float y : {-0.23f, 0.23f}) b.Cylinder(0.208f, 0.03f, {.at = kUp * y, .color = kRubber, .sides = 10});
  b.Cylinder(0.07f, 0.1f, {.at = kUp * 0.4f, .color = kSteel, .sides = 6});
}

void ShapeHull(MeshBuilder& b, const Chassis& chassis) {
  Hull(b, chassis);
  // The burner that lays the trail, and the furnace's vents.
  const float end = chassis.length / 2;
  b.Box({0.7f, 0.12f, 0.16f}, {.at = {0, 0.18f, -end}, .color = kRubber, .bevel = 0.03f});
  // Centred on the burner's rear face, so half of its 0.02 of depth stands out and the glow can be
  // seen from behind.
  b.Box({0.58f, 0.05f, 0.02f}, {.at = {0, 0.18f, -end - 0.08f}, .color = palette::kFlame, .glow = 1});
  // A flat flame emblem laid above one tread and mirrored onto the other.
  b.Group({.at = chassis.TreadCenter(0) + kUp * 0.574f, .mirror = true}, [&] {
    b.Polygon({{-0.14f, 0.36f},
               {0.14f, 0.36f},
               {0.15f, -0.02f},
               {0.07f, 0.12f},
               {0.01f, -0.22f},
               {-0.06f, 0.1f},
               {-0.14f, -0.08f}},
              {.color = kBrass, .glow = 0.6f});
  });
}

void ShapeTurret(MeshBuilder& b, const Chassis& chassis) {
  Turret(b, {0.8f, 0.42f, 0.8f}, chassis.accent);
  Hatch(b, {0, 0.47f, 0}, chassis.accent);
  b.Group({.at = {0.24f, 0.46f, -0.55f}, .mirror = true}, [&] { FuelDrum(b, chassis.accent); });
  // Joins the caps of the two drums: they stand at 0.46 and their caps are centred 0.4 higher, so
  // 0.88 runs through both.
  b.Beam({-0.24f, 0.88f, -0.55f}, {0.24f, 0.88f, -0.55f}, 0.045f, {.color = kIron});
  // The hose is made of two straight pieces, from the drum forward and then in to the gun. Their
  // ends overlap slightly at the bend to hide the joint.
  b.Beam({0.4f, 0.4f, -0.5f}, {0.44f, 0.36f, 0.2f}, 0.06f, {.color = kRubber, .mirror = true});
  b.Beam({0.45f, 0.36f, 0.18f}, {0.1f, 0.24f, 0.56f}, 0.06f, {.color = kRubber, .mirror = true});

  const Vec3 axis = kUp * kGunHeight;
  Sleeve(b, 0.16f, 0.28f, 0.48f, {.at = axis, .color = kIron, .sides = 8});
  // The glowing core is thinner than the three steel rings that follow. They are 0.06 wide and 0.1
  // apart, which leaves gaps of 0.04 where the fire shows through.
  Sleeve(b, 0.1f, 0.48f, 0.86f, {.at = axis, .color = palette::kFlame, .glow = 1, .sides = 8});
  for (const float z : {0.55f, 0.65f, 0.75f})
    Sleeve(b, 0.145f, z - 0.03f, z + 0.03f, {.at = axis, .color = kSteel, .sides = 8});
  // Turned so that the profile's height runs along the barrel; the points below are radius and
  // distance from the turret's axis.
  b.Group({.at = axis, .turn = kLengthwise}, [&] {
    // The bell begins at 0.82, inside the core that ends at 0.86, widens from 0.13 to 0.25, and
    // closes with a lip at the muzzle.
    b.Lathe({{0, 0.82f}, {0.13f, 0.82f}, {0.25f, 1.08f}, {0.25f, kMuzzle}, {0.2f, kMuzzle}},
            {.color = chassis.accent, .sides = 10});
    // The inner wall of the mouth, narrowing backward from the lip's inner edge.
    b.Lathe({{0.2f, kMuzzle}, {0.11f, 1.02f}}, {.color = kSoot, .sides = 10});
    // Closes the throat just in front of the funnel's narrow end. Its radius of 0.115 is a touch
    // more than the funnel has there, about 0.1135, so no ring of darkness is left around it.
    b.Disc(0.115f, {.at = kUp * 1.025f, .color = palette::kFlame, .glow = 1, .sides = 10});
  });
}

ParticleSystem& AddFireTrail(Object& node) {
  // The burning time of a point of the trail, taken from the weapon so that changing it also
  // changes the embers and the flames.
  constexpr float kLife = TrailController::kPointLifeTime;
  // Embers mark the ground for as long as it burns; the tongues of flame above them die down sooner.
  ParticleSystem& embers = AddParticles(node,
                                        {.kind = ParticleKind::GroundGlow,
                                         .rate = 1,
                                         .ratePerUnit = 1.6f,
                                         .loop = true,
                                         .life = kLife,
                                         .size = {1.5f, 1.9f},
                                         .endSize = 0.7f,
                                         .color = Hex(0xff8a2a, 0.6f),
                                         .endColor = palette::kCinder.WithAlpha(0.6f),
                                         .fadeOut = 0.25f},
                                        kUp * 0.05f);
  // Lives between 40 and 100 percent of the embers' time, so the flames thin out gradually instead
  // of all going out together. They hang under the embers' object, as do the sparks.
  AddParticles(embers.Owner(),
               {.kind = ParticleKind::Smoke,
                .ratePerUnit = 4,
                .loop = true,
                .life = {kLife * 0.4f, kLife},
                .shape = EmitterShape::Disc,
                .radius = 0.45f,
                .drift = {0, 0.12f, 0},
                .size = {0.35f, 0.65f},
                .endSize = 0.2f,
                .color = Hex(0xffd24a, 0.9f),
                .otherColor = Hex(0xff8a2a, 0.9f),
                .endColor = palette::kCinder.WithAlpha(0.8f),
                .fadeOut = 0.3f,
                .additive = 0.5f},
               kUp * 0.2f);
  // The sparks' lives are plain seconds and do not follow kLife.
  AddParticles(embers.Owner(), {.kind = ParticleKind::Spark,
                                .rate = 4,
                                .ratePerUnit = 2.5f,
                                .loop = true,
                                .life = {0.5f, 1.3f},
                                .shape = EmitterShape::Fountain,
                                .radius = 0.45f,
                                .angle = 12,
                                .speed = {0.7f, 1.6f},
                                .size = {0.14f, 0.3f},
                                .endSize = 0.2f,
                                .stretch = 0.25f,
                                .color = palette::kFlame,
                                .endColor = palette::kEmber});
  // The embers stand for the whole effect, since the other two systems are on children of their
  // object.
  return embers;
}

// Adds the flame that burns at the muzzle whether or not the gun fires, then the trail on a node
// under the rig's root rather than the turret. Negative gravity makes the little flames rise.
void FitFireTrail(TankRig& rig) {
  Object& pilotLight = rig.AddLamp(rig.muzzle, kZero, palette::kFlame.WithAlpha(0.6f), 0.75f);
  AddParticles(pilotLight, {.rate = 22,
                            .loop = true,
                            .playOnEnable = true,
                            .life = {0.22f, 0.36f},
                            .shape = EmitterShape::Cone,
                            .angle = 10,
                            .speed = {0.9f, 1.4f},
                            .gravity = -2.5f,
                            .size = {0.3f, 0.42f},
                            .endSize = 0.2f,
                            .color = palette::kFlame,
                            .endColor = palette::kEmber,
                            .additive = 0.6f,
                            .local = true});
  Object& node = rig.root.AddChild("FireTrail");
  // The controller gets its effect by pointer, and the effect lives under the same node.
  rig.AddSpecial<BlazeController>(node).trailFx = &AddFireTrail(node);
  // An escort keeps the trail and gains the FlameNova strike; the player's own tank gets no strike
  // controller here.
  if (rig.isEscort) rig.AddSpecial<SubTankStrikeController>(node).ability = AbilityType::FlameNova;
}

}  // namespace

TankDesign BlazeTankDesign() {
  return {.type = TankType::BlazeTank,
          .name = "BlazeTank",
          .chassis = {.accent = kFlameRed, .hullWidth = 0.92f, .length = 1.9f},
          .hull = ShapeHull,
          .turret = ShapeTurret,
          .muzzle = kMuzzle,
          .shot = sound::kGunHeavy,
          .fit = FitFireTrail};
}

}  // namespace brakkon
