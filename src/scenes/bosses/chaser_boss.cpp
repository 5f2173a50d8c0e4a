/*
 * Models a horned cyclops and dresses the boss in it. The eyeball is part of the fixed marks,
 * while the iris is a mesh of its own that BossLook slides towards the tank. With no heading and
 * no lamps set, it keeps its face to the camera and shows no charge.
 */
#include "battle/bosses/boss_controller.h"
#include "scenes/bosses/boss_look.h"
#include "scenes/bosses/boss_shapes.h"
#include "scenes/bosses/bosses.h"

namespace brakkon {
namespace {

using namespace boss_shapes;

// Above the middle of the face; the eyeball and the iris both use it, so they stay together.
constexpr float kEyeHeight = 0.1f;

// A horned cyclops.
void Marks(MeshBuilder& b) {
  OnFace(b, [&] {
    const std::vector<Vec2> almond = {{-0.42f, 0}, {-0.26f, 0.17f}, {0, 0.24f},  {0.26f, 0.17f},
                                      {0.42f, 0},  {0.26f, -0.17f}, {0, -0.24f}, {-0.26f, -0.17f}};
    b.Extrude(almond, 0.03f, {.at = {0, 0, kEyeHeight}, .scale = {1.1f, 1, 1.14f}, .color = kInk});
    b.Extrude(almond, 0.16f, {.at = {0, 0, kEyeHeight}, .color = kIvory, .glow = 0.7f, .bevel = 0.04f});
    b.Beam({-0.01f, 0.02f, 0.37f}, {0.44f, -0.02f, 0.52f}, 0.085f, {.color = kInk, .mirror = true});

    b.Box({0.78f, 0.04f, 0.2f}, {.at = {0, 0, -0.33f}, .color = kInk});
    for (float x : {0.0f, 0.15f, 0.3f}) {
      // The middle tooth lies on the mirror plane and would be doubled, so only the outer two are
      // mirrored, which makes five.
      Horn(b, {{x, 0.04f, -0.42f}, {x, 0.1f, -0.22f}}, 0.06f, {.color = kIvory, .glow = 0.5f, .mirror = x > 0});
    }
  });
  Horn(b, {{0.44f, 0.84f, 0.1f}, {0.7f, 0.9f, 0.16f}, {0.8f, 1.05f, 0.36f}, {0.62f, 1.22f, 0.62f}}, 0.12f,
       {.color = kIvory, .glow = 0.2f, .mirror = true});
  for (float x : {0.0f, 0.27f}) {
    Horn(b, {{x, 0.96f, 0.38f}, {x * 1.2f, 1.26f - x / 4, 0.52f}}, 0.1f, {.color = kBlood, .mirror = x > 0});
  }
  for (float z : {-0.3f, 0.3f}) {
    b.Box({0.2f, 0.2f, 0.3f}, {.at = {0.5f, 0.1f, z}, .color = kIron, .bevel = 0.05f, .mirror = true});
  }
}

void Iris(MeshBuilder& b) {
  OnFace(b, [&] {
    // Iris, pupil and glint rise in small steps so that none hides the next.
    b.Cylinder(0.16f, 0.04f, {.at = {0, 0.085f, kEyeHeight}, .color = kBlood, .glow = 0.9f});
    b.Cylinder(0.08f, 0.04f, {.at = {0, 0.1f, kEyeHeight}, .color = kInk});
    b.Disc(0.03f, {.at = {-0.06f, 0.125f, kEyeHeight + 0.05f}, .glow = 1, .sides = 6});
  });
}

}  // namespace

EnemyController& BuildChaserBoss(Object& object) {
  auto& boss = object.Add<BossController>();
  BossLook& look = BossLook::Dress(boss, kBlood, Marks);
  // At most 0.13 sideways and 0.065 up or down.
  look.AddPupils(0.13f, Iris);
  look.waddle = 5;
  return boss;
}

}  // namespace brakkon
