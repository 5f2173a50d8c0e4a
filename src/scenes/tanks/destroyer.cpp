/*
 * Describes a single-gun tank and a three-barrelled one as data, each design naming the function
 * that builds its turret mesh from nothing but the MeshBuilder and the Chassis.
 */
#include "scenes/palette.h"
#include "scenes/tanks/designs.h"

namespace brakkon {
namespace {

using namespace kit;

void ShapeTurret(MeshBuilder& b, const Chassis& chassis) {
  Turret(b, {0.8f, 0.4f, 0.86f}, chassis.accent);
  Hatch(b, {0, 0.45f, -0.06f}, chassis.accent);
  Antenna(b, {-0.2f, 0.3f, -0.44f}, 0.5f, chassis.accent);
  Cannon(b, {.accent = chassis.accent});
}

void ShapeMk2Turret(MeshBuilder& b, const Chassis& chassis) {
  Turret(b, {0.94f, 0.42f, 0.88f}, chassis.accent);
  Hatch(b, {0.1f, 0.47f, -0.1f}, chassis.accent);
  b.Box({0.15f, 0.13f, 0.2f}, {.at = {-0.2f, 0.52f, 0.04f}, .color = kIron, .bevel = 0.02f});
  b.Box({0.1f, 0.07f, 0.02f}, {.at = {-0.2f, 0.53f, 0.145f}, .color = chassis.accent, .glow = 1});
  for (const float x : {-0.22f, 0.22f}) Antenna(b, {x, 0.3f, -0.46f}, 0.55f, chassis.accent);
  b.Box({0.7f, 0.26f, 0.2f}, {.at = {0, kGunHeight, 0.36f}, .color = kPanel, .bevel = 0.05f});
  Cannon(b, {.accent = chassis.accent, .radius = 0.075f, .back = 0.36f, .muzzle = 1.3f});
  // The mirror makes the outer pair from one barrel, 15 degrees to either side of the middle one.
  // Their rear ends stay hidden in the panel box above.
  b.Group({.at = {0.11f, 0, 0}, .turn = {0, kFanAngle, 0}, .mirror = true},
          [&] { Cannon(b, {.accent = chassis.accent, .radius = 0.065f, .muzzle = 1.14f}); });
}

}  // namespace

TankDesign DestroyerDesign() {
  return {
      .type = TankType::Destroyer, .name = "Destroyer", .chassis = {.accent = palette::kGreen}, .turret = ShapeTurret};
}

// `muzzle` repeats the 1.3 of the middle barrel, since ShapeMk2Turret never sees the design:
// change one and the other must follow.
TankDesign DestroyerMk2Design() {
  return {.type = TankType::DestroyerMk2,
          .name = "DestroyerMk2",
          .chassis = {.accent = palette::kSky, .hullWidth = 0.92f, .length = 1.86f},
          .turret = ShapeMk2Turret,
          .muzzle = 1.3f,
          .shot = sound::kGunHeavy,
          .hasFan = true};
}

}  // namespace brakkon
