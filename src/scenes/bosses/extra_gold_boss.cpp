/*
 * Dresses a golden boss with a crown, dark glasses and a coin on each side, under a steady shower
 * of stars. BuildExtraGoldBoss lets BossLook::Dress do the common work, then swaps the model's
 * mesh for GoldCube and connects the two loot sounds to the controller. It sets no heading, lamps
 * or performance, so those stay as Dress leaves them.
 */
#include "battle/bosses/extra_gold_boss_controller.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "scenes/bosses/boss_look.h"
#include "scenes/bosses/boss_shapes.h"
#include "scenes/bosses/bosses.h"
#include "scenes/palette.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

using namespace boss_shapes;

constexpr Color kDeepGold = Hex(0xd98a12);
constexpr Color kJewels[] = {palette::kAlert, palette::kGreen, palette::kPurple};

// The rules paint this boss white with a yellow glow, so the gold is in its mesh.
void GoldCube(MeshBuilder& b) { b.Box(kOne, {.at = {0, 0.5f, 0}, .color = Hex(0xe8a01c), .bevel = 0.07f}); }

// A crowned tycoon in dark glasses.
void Marks(MeshBuilder& b) {
  b.Around(4, [&] {
    b.Box({1, 0.1f, 0.07f}, {.at = {0, 1, 0.47f}, .color = kDeepGold, .glow = 0.3f, .bevel = 0.02f});
    Horn(b, {{0.46f, 1, 0.46f}, {0.53f, 1.3f, 0.53f}}, 0.1f, {.color = palette::kGold, .glow = 0.4f});
    b.Sphere(0.055f, {.at = {0.53f, 1.3f, 0.53f}, .color = kIvory, .glow = 0.7f, .sides = 8});
    // The count has to match kJewels, which i indexes. The jewels sit at -0.24, 0 and 0.24 along
    // each rail.
    for (int i = 0; i < 3; ++i) {
      b.Sphere(0.065f, {.at = {(i - 1) * 0.24f, 1.04f, 0.49f}, .color = kJewels[i], .glow = 0.6f, .sides = 4});
    }
  });
  OnFace(b, [&] {
    b.Extrude({{0.03f, 0.1f}, {0.43f, 0.12f}, {0.39f, -0.07f}, {0.3f, -0.13f}, {0.12f, -0.13f}, {0.05f, -0.04f}}, 0.1f,
              {.at = {0, 0, 0.17f}, .color = palette::kPanel, .mirror = true});
    b.Box({0.9f, 0.08f, 0.05f}, {.at = {0, 0, 0.26f}, .color = palette::kPanel});
    // Two separate glints and no mirror, so that both lean the same way, like one reflected light.
    // At 0.052 they lie just in front of the lenses, whose front is at 0.05.
    for (float x : {-0.26f, 0.2f}) {
      b.Plane({0.04f, 0.16f}, {.at = {x, 0.052f, 0.17f}, .turn = {0, 30, 0}, .glow = 1});
    }
    const std::vector<Vec2> grin = {{-0.32f, 0.08f}, {0.32f, 0.08f}, {0.2f, -0.07f}, {0, -0.11f}, {-0.2f, -0.07f}};
    // The same outline again, enlarged, makes a dark rim: 0.32 * 1.2 = 0.384 leaves 0.064 at each
    // corner of the mouth.
    b.Extrude(grin, 0.02f, {.at = {0, 0, -0.2f}, .scale = {1.2f, 1, 1.35f}, .color = kInk});
    Emblem(b, grin, {.at = {0, 0, -0.2f}, .color = kIvory});
  });
  b.Group({.at = {0.5f, 0.5f, 0}, .turn = {0, 0, -90}, .mirror = true}, [&] {
    b.Cylinder(0.33f, 0.1f, {.color = palette::kGold, .glow = 0.4f, .bevel = 0.02f});
    // Thicker than the coin by 0.02, so the ring stands 0.01 above its face.
    b.Tube(0.2f, 0.24f, 0.12f, {.color = kDeepGold});
  });
}

}  // namespace

EnemyController& BuildExtraGoldBoss(Object& object) {
  auto& boss = object.Add<ExtraGoldBossController>();
  BossLook& look = BossLook::Dress(boss, palette::kGold, Marks);
  // Needs modelRenderer to be set, so it has to stay below Dress.
  boss.modelRenderer->mesh = &SharedMesh("GoldCube", GoldCube);
  look.waddle = 3;
  AddParticles(look.Body(),
               {.kind = ParticleKind::Star,
                .rate = 16,
                .loop = true,
                .playOnEnable = true,
                .life = {0.4f, 0.7f},
                .shape = EmitterShape::Box,
                .box = Vec3(1.4f),
                .size = {0.15f, 0.3f},
                .color = Hex(0xfff0b0),
                .fadeIn = 0.3f},
               kUp * 0.7f);

  // On the parent and not on the boss, so that switching off or destroying the boss's object does
  // not take the loot sounds with it. The boss therefore has to be built under a parent.
  Object& sounds = object.Parent()->AddChild("LootSounds");
  boss.gearGetSfx = &AddSound(sounds, sound::kGearGet);
  boss.coinGetSfx.source = &AddSound(sounds, sound::kCoinGet);
  return boss;
}

}  // namespace brakkon
