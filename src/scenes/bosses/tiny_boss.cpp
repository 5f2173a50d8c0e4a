/*
 * Dresses a small round-eyed boss with spines on its edges and sides. BuildTinyBoss needs only the
 * marks, the pupils and a waddle from BossLook, and leaves everything else as Dress sets it. The
 * pupils are a mesh apart from the marks, and kEye places both.
 */
#include "battle/bosses/tiny_boss_controller.h"
#include "scenes/bosses/boss_look.h"
#include "scenes/bosses/boss_shapes.h"
#include "scenes/bosses/bosses.h"

namespace brakkon {
namespace {

using namespace boss_shapes;

constexpr Color kLime = Hex(0x8fbf3f);
constexpr Vec3 kEye{0.21f, 0, 0.17f};

// A puffer fish, holding its breath.
void Marks(MeshBuilder& b) {
  OnFace(b, [&] {
    // Wider than the white by 0.025 and much thinner, so it shows as a dark rim behind the eye.
    b.Cylinder(0.19f, 0.03f, {.at = kEye, .color = kInk, .mirror = true});
    b.Cylinder(0.165f, 0.14f, {.at = kEye, .color = kIvory, .glow = 0.7f, .bevel = 0.035f, .mirror = true});
    b.Dome(0.13f, {.at = {0.33f, 0, -0.2f}, .color = Hex(0xff6f61), .glow = 0.3f, .smooth = true, .mirror = true});
    b.Torus(0.085f, 0.04f, {.at = {0, 0.03f, -0.2f}, .color = kBlood, .glow = 0.3f});
    // Reaches under the lips, whose inner edge is at 0.085 - 0.04 = 0.045, so no skin shows in the
    // open mouth.
    b.Disc(0.08f, {.at = {0, 0.01f, -0.2f}, .color = kInk});
  });
  b.Around(4, [&] {
    Emblem(b, Arrow(), {.at = {0.33f, 1, 0.33f}, .turn = {0, 45, 0}, .scale = Vec3(0.22f), .color = kIvory});
    Horn(b, {{0.45f, 0.93f, 0.45f}, {0.62f, 1.1f, 0.62f}}, 0.08f, {.color = kLime});
    Horn(b, {{0.45f, 0.16f, 0.45f}, {0.62f, 0.12f, 0.62f}}, 0.07f, {.color = kLime});
  });
  for (float z : {-0.2f, 0.2f}) {
    Horn(b, {{0.48f, 0.6f, z}, {0.66f, 0.66f, z}}, 0.07f, {.color = kLime, .mirror = true});
  }
}

void Pupils(MeshBuilder& b) {
  OnFace(b, [&] {
    // The white ends at 0.07, so the pupil, from 0.06 to 0.09, is rooted in it and stands out by
    // 0.02. The glint at 0.095 has to stay above that.
    b.Cylinder(0.075f, 0.03f, {.at = kEye + kUp * 0.075f, .color = kInk, .mirror = true});
    b.Disc(0.022f, {.at = kEye + Vec3(0.02f, 0.095f, 0.025f), .glow = 1, .sides = 6, .mirror = true});
  });
}

}  // namespace

EnemyController& BuildTinyBoss(Object& object) {
  auto& boss = object.Add<TinyBossController>();
  BossLook& look = BossLook::Dress(boss, kLime, Marks);
  look.AddPupils(0.06f, Pupils);
  look.waddle = 2.5f;
  return boss;
}

}  // namespace brakkon
