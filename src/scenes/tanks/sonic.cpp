/*
 * Describes a tank that sends out shock waves from a dish with a beating diaphragm. The still
 * parts go into the hull and turret meshes, while the diaphragm is a part of its own that
 * FitShockWave adds and animates. Both the dish's mesh and its object are placed by kDish and
 * kDishTurn, which keeps the two aligned.
 */
#include "arsenal/weapons/sonic_weapon_controller.h"
#include "platform/core/animator.h"
#include "platform/physics/collider.h"
#include "scenes/layers.h"
#include "scenes/tanks/designs.h"

namespace brakkon {
namespace {

using namespace kit;

constexpr Color kTeal = Hex(0x19c3c9);
constexpr Color kTone = Hex(0x8ffff0);
constexpr Vec3 kDish{0, 0.62f, 0.36f};
// It leans back a little, so that its face is seen from above.
constexpr Vec3 kDishTurn{74, 0, 0};
// Used for escorts alone; the player's tank gets no such collider here.
constexpr float kEscortFeelRadius = 1;

// A small loudspeaker that faces +y.
void Woofer(MeshBuilder& b, float radius) {
  b.Tube(radius * 0.78f, radius, 0.04f, {.color = kTeal, .sides = 10});
  b.Disc(radius * 0.8f, {.at = kUp * 0.006f, .color = kSoot, .sides = 10});
  b.Dome(radius * 0.32f, {.color = kTone, .glow = 0.8f, .sides = 6});
}

void ShapeHull(MeshBuilder& b, const Chassis& chassis) {
  Hull(b, chassis);
  b.Group({.at = {chassis.TreadCenter(0).x + 0.04f, 0.74f, -0.52f}, .mirror = true}, [&] {
    b.Box({0.3f, 0.36f, 0.66f}, {.color = kRubber, .bevel = 0.035f});
    // The side of the box is at 0.15, half its width, and the turn points the woofers outwards.
    // Their centres are 0.3 apart and each is 0.27 across, so they don't touch.
    for (const float z : {-0.15f, 0.15f})
      b.Group({.at = {0.15f, 0, z}, .turn = -kCrosswise}, [&] { Woofer(b, 0.135f); });
    for (int i = 0; i < 4; ++i) {
      // The product modulo 4 runs 0, 3, 2, 1, which gives uneven bars of 0.08, 0.215, 0.17 and
      // 0.125, like a level meter.
      const float level = 0.08f + 0.045f * (i * 3 % 4);
      // Adding half the bar's length lets each one start at x = -0.1 whatever its level. The
      // height of 0.184 keeps it just above the box's top at 0.18.
      b.Plane({level, 0.08f}, {.at = {level / 2 - 0.1f, 0.184f, -0.195f + 0.13f * i}, .color = kTone, .glow = 1});
    }
  });
}

void ShapeTurret(MeshBuilder& b, const Chassis& chassis) {
  Turret(b, {0.78f, 0.3f, 0.8f}, chassis.accent);
  b.Box({0.07f, 0.36f, 0.2f}, {.at = {0.2f, 0.46f, 0}, .color = kIron, .taper = {1, 0.6f}, .mirror = true});
  b.Group({.at = kDish, .turn = kDishTurn}, [&] {
    b.Cylinder(0.19f, 0.34f, {.at = kUp * -0.33f, .color = kSteel, .bevel = 0.04f, .sides = 8});
    b.Cylinder(0.2f, 0.05f, {.at = kUp * -0.38f, .color = kTone, .glow = 1, .sides = 8});
    // This shell, the rim and the inner cone share their end points, (0.52, 0.1) and (0.45, 0.18),
    // so the dish closes without gaps. Change such a point in both outlines.
    b.Lathe({{0.16f, -0.22f}, {0.38f, -0.08f}, {0.52f, 0.1f}}, {.color = kArmour, .sides = 16});
    b.Lathe({{0.52f, 0.1f}, {0.57f, 0.12f}, {0.57f, 0.19f}, {0.52f, 0.22f}, {0.45f, 0.18f}},
            {.color = chassis.accent, .sides = 16});
    b.Lathe({{0.45f, 0.18f}, {0.36f, 0.08f}, {0, 0}}, {.color = kRubber, .sides = 16});
  });
}

void ShapeDiaphragm(MeshBuilder& b) {
  b.Lathe({{0.35f, 0.08f}, {0.32f, 0.13f}, {0.27f, 0.08f}}, {.color = kIron, .sides = 16});
  b.Lathe({{0.21f, 0.05f}, {0.19f, 0.1f}, {0.16f, 0.05f}}, {.color = kTeal, .glow = 0.6f, .sides = 16});
  b.Dome(0.12f, {.at = kUp * 0.05f, .color = kTone, .glow = 0.9f, .sides = 10, .smooth = true});
}

void FitShockWave(TankRig& rig) {
  Object& dish = rig.turret.AddChild("Dish", kDish);
  dish.SetLocalRotation(Euler(kDishTurn));
  Object& diaphragm = rig.AddPart(dish, "Diaphragm", ShapeDiaphragm);
  rig.AddLamp(diaphragm, kUp * 0.2f, kTone.WithAlpha(0.4f), 0.7f);
  auto& beat = diaphragm.Add<Animator>();
  // Has to be set before the clip below, which copies its name from here.
  beat.autoPlay = "Beat";
  // Each loop kicks out to 1.7 along the dish's axis by 0.05, settles by 0.25 and rests until 0.5.
  // It starts and ends at the same scale, so the repeat doesn't jump.
  beat.clips = {{.name = beat.autoPlay,
                 .tracks = {{&diaphragm,
                             AnimationTrack::Property::Scale,
                             {{0, kOne}, {0.05f, {1.06f, 1.7f, 1.06f}}, {0.25f, kOne}, {0.5f, kOne}}}},
                 .loop = true}};

  Object& node = rig.root.AddChild("ShockWave");
  rig.AddSpecial<SonicWeaponController>(node).shockWaveSfx = &AddSound(node, sound::kShockWave);
  if (rig.isEscort) node.Add<Collider>(ColliderOptions{.layer = Layer::PlayerShot, .radius = kEscortFeelRadius});
}

}  // namespace

TankDesign SonicDesign() {
  return {.type = TankType::Sonic,
          .name = "Sonic",
          .chassis = {.accent = kTeal, .hullWidth = 0.92f},
          .hull = ShapeHull,
          .turret = ShapeTurret,
          .muzzle = 0.85f,
          .shot = sound::kGunEnergy,
          .fit = FitShockWave};
}

}  // namespace brakkon
