/*
 * Builds two rapid-fire tanks whose barrels are a moving part of their own. The shape functions
 * fill the fixed meshes of hull and turret, ending the gun's housing a little beyond kBreech. When
 * the design's `fit` runs, AddMinigun puts the spinning barrels at that same point, with a length
 * that brings them out to the design's `muzzle`. The housing, the barrels and the muzzle therefore
 * have to be changed with an eye to each other.
 */
#include "platform/core/animator.h"
#include "scenes/palette.h"
#include "scenes/tanks/designs.h"

namespace brakkon {
namespace {

using namespace kit;

constexpr float kSpinSpeed = 1080;
constexpr float kBreech = 0.55f;

// Along +z from the breech. Its barrels alternate in tone, so that the spin shows.
void ShapeMinigun(MeshBuilder& b, Color accent, float radius, float length) {
  constexpr int kBarrels = 6;
  // The barrels stand 60 degrees apart on a circle of `radius`. Numbers 0 and 3, opposite each
  // other, are dark and the other four light. A barrel reaches out to 1.42 times `radius`, so the
  // two bands below, at 1.6 and 1.52, enclose them all.
  for (int i = 0; i < kBarrels; ++i) {
    const Vec3 axis = Euler(0, 0, i * 360.0f / kBarrels) * kUp * radius;
    Sleeve(b, radius * 0.42f, 0, length, {.at = axis, .color = i % 3 == 0 ? kIron : kSteel, .sides = 6});
    b.Disc(radius * 0.26f,
           {.at = axis + kForward * (length + 0.004f), .turn = kLengthwise, .color = kSoot, .sides = 6});
  }
  Sleeve(b, radius * 1.6f, length - 0.2f, length - 0.09f, {.color = accent, .sides = 12});
  Sleeve(b, radius * 1.52f, length * 0.3f, length * 0.3f + 0.05f, {.color = kRubber, .sides = 12});
}

// The barrels need an object of their own, because the spin would otherwise carry the turret
// along. Its origin lies on the gun's axis, so they turn in place.
void AddMinigun(TankRig& rig, float radius) {
  // Captures by reference, so the shape has to be built before this function returns. The length
  // is the distance left from breech to muzzle: 1.25 - 0.55 = 0.7 for the first tank and 0.9 for
  // the Mk2.
  const auto shape = [&](MeshBuilder& b) {
    ShapeMinigun(b, rig.design.chassis.accent, radius, rig.design.muzzle - kBreech);
  };
  rig.AddPart(rig.turret, "Minigun", shape, {0, kGunHeight, kBreech}).Add<Spinner>(kForward * kSpinSpeed);
}

// A drum on the turret's side and the belt of rounds from it to the gun.
void AmmoDrum(MeshBuilder& b, Color accent, float x) {
  b.Cylinder(0.22f, 0.2f, {.at = {x, 0.26f, -0.1f}, .turn = kCrosswise, .color = accent, .bevel = 0.035f, .sides = 10});
  b.Cylinder(0.09f, 0.24f, {.at = {x, 0.26f, -0.1f}, .turn = kCrosswise, .color = kIron, .sides = 6});
  // Five rounds on an arc of radius 0.36, from 4 to 64 degrees. With x = 0.44 they run from about
  // (0.44, 0.14) beside the drum to (0.24, 0.44) at the housing, in x and z. Each is turned by its
  // own angle to follow the curve.
  for (int i = 0; i < 5; ++i) {
    const float angle = 4 + i * 15.0f;
    b.Box({0.05f, 0.15f, 0.055f}, {.at = Vec3(x - 0.36f, 0.25f, 0.12f) + Yaw(-angle) * kRight * 0.36f,
                                   .turn = {0, -angle, 0},
                                   .color = Hex(0xe0a030)});
  }
}

void ShapeTurret(MeshBuilder& b, const Chassis& chassis) {
  Turret(b, {0.76f, 0.4f, 0.84f}, chassis.accent);
  Hatch(b, {0, 0.45f, -0.08f}, chassis.accent);
  Antenna(b, {-0.2f, 0.3f, -0.44f}, 0.5f, chassis.accent);
  Sleeve(b, 0.2f, 0.25f, kBreech + 0.04f,
         {.at = kUp * kGunHeight, .color = chassis.accent, .bevel = 0.035f, .sides = 10});
  b.Group({.mirror = true}, [&] { AmmoDrum(b, chassis.accent, 0.44f); });
}

void ShapeMk2Turret(MeshBuilder& b, const Chassis& chassis) {
  Turret(b, {0.8f, 0.42f, 0.8f}, chassis.accent);
  Hatch(b, {0, 0.47f, -0.1f}, chassis.accent);
  // Wide enough for the thicker bundle: a radius of 0.13 reaches out to 0.185 and its band to
  // 0.208, within 0.245.
  Sleeve(b, 0.245f, 0.18f, kBreech + 0.06f,
         {.at = kUp * kGunHeight, .color = chassis.accent, .bevel = 0.04f, .sides = 10});
  b.Box({0.1f, 0.09f, 0.3f}, {.at = {0, 0.49f, 0.38f}, .color = kRubber, .bevel = 0.02f});
  b.Box({0.06f, 0.05f, 0.02f}, {.at = {0, 0.495f, 0.535f}, .color = palette::kAlert, .glow = 1});
  b.Group({.mirror = true}, [&] { AmmoDrum(b, kRubber, 0.47f); });
}

void ShapeMk2Hull(MeshBuilder& b, const Chassis& chassis) {
  Hull(b, chassis);
  // The wing and its posts stand at fixed distances from the tank's middle, while the wedge at the
  // bow follows `chassis.length`. A new length therefore calls for new numbers here.
  Profile(b, {{-0.74f, 0.6f}, {-0.9f, 0.6f}, {-1.08f, 1.24f}, {-0.96f, 1.24f}}, 0.06f,
          {.at = {0.3f, 0, 0}, .color = kArmour, .mirror = true});
  b.Box({1.4f, 0.06f, 0.38f}, {.at = {0, 1.26f, -1.03f}, .turn = {12, 0, 0}, .color = chassis.accent, .bevel = 0.025f});
  Profile(b, {{-0.82f, 1.12f}, {-1.24f, 1.18f}, {-1.3f, 1.44f}, {-0.92f, 1.33f}}, 0.05f,
          {.at = {0.71f, 0, 0}, .color = kArmour, .mirror = true});
  for (const float z : {-0.42f, -0.62f}) {
    b.Group({.at = {0.64f, 0.56f, z}, .turn = {-38, 0, -14}, .mirror = true}, [&] {
      // The pipe runs from 0.02 below the group's origin to 0.4 above it, and the glowing disc
      // lies just over its mouth, where the pipe cannot hide it.
      b.Cylinder(0.06f, 0.42f, {.at = kUp * 0.19f, .color = kSteel, .taper = {1.35f, 1.35f}, .sides = 8});
      b.Disc(0.06f, {.at = kUp * 0.404f, .color = palette::kFlame, .glow = 1, .sides = 8});
    });
  }
  b.Wedge({0.9f, 0.16f, 0.24f}, {.at = {0, 0.22f, chassis.length / 2 + 0.04f}, .color = chassis.accent});
}

}  // namespace

TankDesign GatlingDesign() {
  return {.type = TankType::Gatling,
          .name = "Gatling",
          .chassis = {.accent = palette::kGold},
          .turret = ShapeTurret,
          .muzzle = 1.25f,
          .shot = sound::kGunRapid,
          .fit = [](TankRig& rig) { AddMinigun(rig, 0.1f); },
          .isRapid = true};
}

TankDesign GatlingMk2Design() {
  return {.type = TankType::GatlingMk2,
          .name = "GatlingMk2",
          .chassis = {.accent = Hex(0xff8a3d), .length = 1.94f, .wheels = 5},
          .hull = ShapeMk2Hull,
          .turret = ShapeMk2Turret,
          .muzzle = 1.45f,
          .shot = sound::kGunRapid,
          .fit = [](TankRig& rig) { AddMinigun(rig, 0.13f); },
          .isRapid = true};
}

}  // namespace brakkon
