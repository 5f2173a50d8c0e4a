/*
 * Builds the BattleShip tank: its hull and turret meshes, its two special weapons, and the
 * projectiles and flashes they use. BattleShipDesign hands over the shape functions and
 * FitBatteries, which receives a finished rig and adds the radar, the bombard and the energy
 * cannon. The table of side mounts is shared by the mesh and the weapon, so the visible barrels
 * and the points where bolts appear stay together. Escort versions get a shorter bombard range and
 * no firing sounds for the specials.
 */
#include "arsenal/weapons/bombard_controller.h"
#include "arsenal/weapons/energy_cannon_controller.h"
#include "platform/core/animator.h"
#include "platform/graphics/line_renderer.h"
#include "scenes/effects/recipes.h"
#include "scenes/tanks/designs.h"
#include "scenes/tanks/projectile_parts.h"

namespace brakkon {
namespace {

using namespace kit;

constexpr Color kNavy = Hex(0x3d5fc4);
constexpr Color kBolt = Hex(0xffd95c);
constexpr Color kEnergy = Hex(0x5c9dff);
constexpr float kBombardRange = 8;
constexpr float kEscortBombardRange = 6;
constexpr float kBombardSoundInterval = 0.1f;
constexpr Vec3 kMastTop{0, 1.2f, -0.26f};

// The secondary battery on the starboard side: where each mount stands and where it points.
struct Mount {
  Vec3 at;
  float yaw;
};

// A yaw of 40 points forward and outward, 130 backward and outward. The port side is not listed:
// the mesh mirrors these entries and FitBombard negates x, so two entries make four barrels.
constexpr Mount kMounts[] = {{{0.62f, 0.57f, 0.5f}, 40}, {{0.62f, 0.57f, -0.62f}, 130}};
constexpr float kMountElevation = 32;
// Length of a barrel from its pivot. The mesh ends its glowing ring here and FitBombard puts the
// firing point here, so change it in this one place.
constexpr float kMountReach = 0.4f;

// Outline of the ship seen from above, as x and z with the bow at +z. The length follows the scale
// only half as much as the width: at 0.72 the widths shrink to 72 percent but the lengths to 86,
// so a narrower layer does not pull far back from the bow.
std::vector<Vec2> DeckPlan(float scale) {
  std::vector<Vec2> plan{{0, 1.62f},       {0.32f, 1.1f},   {0.48f, 0.5f},  {0.48f, -0.9f}, {0.32f, -1.18f},
                         {-0.32f, -1.18f}, {-0.48f, -0.9f}, {-0.48f, 0.5f}, {-0.32f, 1.1f}};
  for (Vec2& point : plan) point *= Vec2(scale, (1 + scale) / 2);
  return plan;
}

// A low deck turret with two barrels, facing +z.
void DeckTurret(MeshBuilder& b) {
  b.Box({0.34f, 0.13f, 0.32f}, {.at = kUp * 0.06f, .color = kNavy, .bevel = 0.03f, .taper = {0.8f, 0.75f}});
  const Vec3 axis{0.07f, 0.065f, 0};
  Sleeve(b, 0.03f, 0.1f, 0.38f, {.at = axis, .color = kSteel, .sides = 6, .mirror = true});
  Sleeve(b, 0.045f, 0.34f, 0.42f, {.at = axis, .color = kBrass, .sides = 6, .mirror = true});
}

void ShapeHull(MeshBuilder& b, const Chassis& chassis) {
  Fenders(b, chassis);
  // Starts narrow and flares upward: 0.72 times the taper of 1.36 is about 0.98, nearly the width
  // of the deck plan, so the top of the side meets the brass rim.
  b.Extrude(DeckPlan(0.72f), 0.4f,
            {.at = {0, 0.37f, -0.04f}, .color = kNavy, .taper = {1.36f, 1.13f}, .lean = {0, 0.05f}});
  b.Extrude(DeckPlan(1.04f), 0.07f, {.at = kUp * 0.6f, .color = kBrass, .bevel = 0.015f});
  b.Extrude(DeckPlan(0.9f), 0.04f, {.at = kUp * (kDeckHeight - 0.02f), .color = kArmour});
  b.Group({.at = {0, kDeckHeight - 0.02f, 0.98f}}, [&] { DeckTurret(b); });
  // Turned half round so that the aft turret faces the stern.
  b.Group({.at = {0, kDeckHeight, -0.9f}, .turn = {0, 180, 0}}, [&] { DeckTurret(b); });
  for (const Mount& mount : kMounts) {
    b.Group({.at = mount.at, .turn = {0, mount.yaw, 0}, .mirror = true}, [&] {
      b.Cylinder(0.17f, 0.05f, {.at = kUp * 0.02f, .color = kBrass, .sides = 8});
      b.Dome(0.145f, {.at = kUp * 0.04f, .color = kArmour, .sides = 8});
      // A negative turn about x lifts the barrel. FitBombard repeats this elevation, the mount's
      // yaw and the 0.06 of height, and has to change with them.
      b.Group({.at = kUp * 0.06f, .turn = {-kMountElevation, 0, 0}}, [&] {
        Sleeve(b, 0.035f, 0, kMountReach - 0.05f, {.color = kSteel, .sides = 6});
        Sleeve(b, 0.048f, kMountReach - 0.08f, kMountReach, {.color = kBolt, .glow = 1, .sides = 6});
      });
    });
  }
}

// The main battery and the bridge turn as one.
void ShapeTurret(MeshBuilder& b, const Chassis& /*chassis*/) {
  Race(b, 0.36f);
  b.Box({0.7f, 0.34f, 0.56f}, {.at = {0, 0.22f, 0.2f}, .color = kNavy, .bevel = 0.05f, .taper = {0.82f, 0.75f}});
  // The gunhouse is 0.34 tall around 0.22, so its roof is at 0.39. The plate lies 0.004 above it,
  // because two faces at the same height would flicker.
  b.Plane({0.1f, 0.3f}, {.at = {0, 0.394f, 0.2f}, .color = kBrass});
  for (const float x : {-0.19f, 0.0f, 0.19f}) {
    // The middle barrel is longer, and its 1.25 is the muzzle distance that BattleShipDesign
    // reports. The comparison with 0 is exact because x comes from the literal list.
    Cannon(b, {.accent = kBrass, .radius = 0.052f, .back = 0.38f, .muzzle = x == 0 ? 1.25f : 1.12f, .x = x});
  }
  const float z = kMastTop.z;
  b.Box({0.62f, 0.54f, 0.5f}, {.at = {0, 0.32f, z}, .color = kArmour, .bevel = 0.05f, .taper = {0.74f, 0.78f}});
  b.Box({0.68f, 0.04f, 0.52f}, {.at = {0, 0.59f, z}, .color = kBrass, .bevel = 0.015f});
  b.Box({0.5f, 0.12f, 0.38f}, {.at = {0, 0.67f, z}, .color = Hex(0x6fc4ff), .glow = 0.7f, .taper = {1.1f, 1.12f}});
  b.Box({0.62f, 0.1f, 0.5f}, {.at = {0, 0.77f, z}, .color = kArmour, .bevel = 0.035f, .taper = {0.85f, 0.85f}});
  b.Cylinder(0.035f, 0.66f, {.at = {0, 1.13f, z}, .color = kArmour, .taper = {0.5f, 0.5f}, .sides = 6});
  b.Box({0.44f, 0.03f, 0.03f}, {.at = {0, 1.16f, z}, .color = kArmour});
  // A pennant: two corners on the mast and the third 0.42 behind it.
  Profile(b, {{z, 1.45f}, {z, 1.25f}, {z - 0.42f, 1.35f}}, 0.02f, {.color = kBrass, .glow = 0.3f});
  // The bridge narrows with height, so the upper rod is shorter: about 0.57 at 0.24 and 0.52 at
  // 0.42. Both ends then show just a little beyond the walls.
  for (const float y : {0.24f, 0.42f}) {
    b.Cylinder(0.04f, 0.64f - y * 0.28f, {.at = {0, y, z}, .turn = kCrosswise, .color = kNavy, .sides = 6});
  }
}

void ShapeRadar(MeshBuilder& b) {
  // Set slightly forward of the origin, so that the spinner carries the dish round the mast
  // instead of turning it inside the mast.
  b.Box({0.36f, 0.1f, 0.04f}, {.at = kForward * 0.05f, .turn = {-15, 0, 0}, .color = kSteel, .bevel = 0.015f});
}

void FitBombard(TankRig& rig) {
  Object& node = rig.root.AddChild("Bombard");
  // The collider's radius is the weapon's reach, 8 for the player's tank and 6 for an escort.
  node.Add<Collider>(
      ColliderOptions{.layer = Layer::PlayerShot, .radius = rig.isEscort ? kEscortBombardRange : kBombardRange});
  auto& bombard = rig.AddSpecial<BombardController>(node);
  if (!rig.isEscort) bombard.laserFireSfx.source = &AddSound(node, sound::kBombardShot);
  bombard.laserFireSfx.interval = kBombardSoundInterval;
  for (const Mount& mount : kMounts) {
    // Follows the mesh's transforms: up to the pivot, then along the barrel turned by elevation
    // and yaw. The forward mount's mouth comes to about (0.84, 0.84, 0.76), and side -1 flips x
    // for its port twin.
    const Vec3 mouth = mount.at + kUp * 0.06f + Euler(-kMountElevation, mount.yaw, 0) * kForward * kMountReach;
    for (const float side : {1.0f, -1.0f})
      bombard.laserBarrel.push_back(&rig.body.AddChild("LaserBarrel", mouth * Vec3(side, 1, 1)));
  }
}

void FitBatteries(TankRig& rig) {
  rig.AddPart(rig.turret, "Radar", ShapeRadar, kMastTop - kUp * 0.22f).Add<Spinner>(kUp * 160.0f);
  FitBombard(rig);
  Object& node = rig.muzzle.AddChild("EnergyCannon");
  auto& cannon = rig.AddSpecial<EnergyCannonController>(node);
  cannon.fireFx = &recipe::Compose(node, {recipe::Flash(kEnergy, 3), recipe::Sparks(kEnergy, 8, 1.6f)});
  if (!rig.isEscort) cannon.cannonFireSfx = &AddSound(node, sound::kCannonShot);
}

}  // namespace

void MakeBombardBolt(Object& object) {
  Object& model = *AddProjectile<BattleShipLaserBulletController>(object, 0.15f, sound::kBombardHit).modelObj;
  model.Add<Halo>(kBolt, 0.8f);
  // A wide glowing streak with a thin white core. The core lasts 0.1 s against 0.16, so the tail
  // ends in colour.
  model.Add<TrailRenderer>(LineStyle{.width = 0.34f, .color = kBolt}, 0.16f);
  model.Add<TrailRenderer>(LineStyle{.width = 0.07f, .color = kWhite, .glowing = false}, 0.1f);
}

void MakeBombardMuzzleFlash(Object& object) {
  ParticleOptions flash = recipe::Flash(kBolt, 1.1f, 0.1f);
  // Keeps the flash in the object's own space, so it moves along with the barrel.
  flash.local = true;
  object.Add<ParticleSystem>(flash);
}

void MakeBombardBurst(Object& object) {
  recipe::Compose(object, {recipe::Flash(kBolt, 1.7f), recipe::Sparks(kBolt, 5, 1.1f)});
}

void MakeCannonBall(Object& object) {
  auto& ball = AddProjectile<BattleShipCannonBallController>(object, 0.55f, sound::kCannonHit);
  ball.modelObj->Add<Halo>(kEnergy, 2.3f);
  ball.modelObj->Add<Halo>(kBolt, 1.25f, ParticleKind::Ring);
  ball.modelObj->Add<Halo>(Hex(0xe4f1ff), 0.8f, ParticleKind::Smoke);
  ball.modelObj->Add<TrailRenderer>(LineStyle{.width = 1, .color = kEnergy}, 0.16f);
  // Stars are emitted by distance, about 15 over 10 units, so the wake is equally dense at any
  // speed.
  ball.wakeFx = &AddParticles(object, {.kind = ParticleKind::Star,
                                       .ratePerUnit = 1.5f,
                                       .loop = true,
                                       .life = {0.2f, 0.4f},
                                       .radius = 0.45f,
                                       .size = {0.3f, 0.55f},
                                       .color = kBolt,
                                       .otherColor = kEnergy});
  ball.explosionFx =
      &recipe::Compose(object.AddChild("Burst"), {recipe::Flash(kEnergy, 2.8f), recipe::Sparks(kEnergy, 8, 2)});
}

TankDesign BattleShipDesign() {
  return {.type = TankType::BattleShip,
          .name = "BattleShip",
          .chassis = {.accent = kNavy, .hullWidth = 0.92f, .length = 1.96f, .wheels = 5},
          .hull = ShapeHull,
          .turret = ShapeTurret,
          .muzzle = 1.25f,
          .shot = sound::kGunHeavy,
          .fit = FitBatteries};
}

}  // namespace brakkon
