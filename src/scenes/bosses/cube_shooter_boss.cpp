/*
 * Dresses a boss that carries a square barrel on its front and keeps that front towards the tank.
 * BuildCubeShooterBoss adds the controller first, because BossLook::Dress and the heading function
 * both work on it, and then gives the look its lamps, its shot sound and its muzzle flash. Marks,
 * Lamps and the flash all take their height from kMuzzle, so raising it lifts the barrel, its
 * lights and its particles together.
 */
#include "arsenal/tank_controller.h"
#include "battle/bosses/cube_shooter_boss_controller.h"
#include "data/constants.h"
#include "platform/graphics/particle_system.h"
#include "scenes/bosses/boss_look.h"
#include "scenes/bosses/boss_shapes.h"
#include "scenes/bosses/bosses.h"
#include "scenes/palette.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

using namespace boss_shapes;

constexpr Vec3 kMuzzle{0, 0.42f, 1.02f};

// A square cannon, fed from two racks of cubes.
void Marks(MeshBuilder& b) {
  Skirt(b);
  EyeHoods(b, kIron);
  HoodedEyes(b, kIvory);
  // The quarter turn about x lays the group down, so y inside it runs forward along z.
  b.Group({.at = {0, kMuzzle.y, 0.5f}, .turn = {90, 0, 0}}, [&] {
    b.Box({0.66f, 0.16f, 0.6f}, {.color = kIron, .bevel = 0.05f});
    b.Box({0.4f, 0.4f, 0.4f}, {.at = {0, 0.2f, 0}, .color = kSteel, .bevel = 0.03f});
    b.Tube(0.25f, 0.37f, 0.16f, {.at = {0, 0.44f, 0}, .color = palette::kSky, .sides = 4});
  });
  b.Box({0.2f, 0.3f, 0.8f}, {.at = {0.57f, 0.55f, -0.04f}, .color = kIron, .bevel = 0.04f, .mirror = true});
  for (float z : {-0.28f, -0.04f, 0.2f}) {
    b.Box(Vec3(0.19f),
          {.at = {0.6f, 0.76f, z}, .color = Constants::maxHpColor, .glow = 0.25f, .bevel = 0.025f, .mirror = true});
  }
  OnFace(b, [&] {
    b.Cylinder(0.11f, 0.06f, {.at = {0, 0, 0.05f}, .color = kInk});
    b.Group({.at = {0, 0, 0.05f}}, [&] {
      b.Around(4, [&] { b.Box(Vec3(0.15f), {.at = {0, 0, 0.25f}, .color = kIvory, .glow = 0.5f, .bevel = 0.02f}); });
    });
  });
}

void Lamps(MeshBuilder& b) {
  b.Box({0.34f, 0.34f, 0.04f}, {.at = kMuzzle - kForward * 0.1f});
  for (float z : {0.65f, 0.77f}) b.Box({0.42f, 0.42f, 0.05f}, {.at = {0, kMuzzle.y, z}});
  for (float x : {0.1f, 0.3f}) b.Box({0.13f, 0.08f, 0.13f}, {.at = {x, 1.01f, -0.36f}, .bevel = 0.02f, .mirror = true});
}

ParticleSystem& AddMuzzleFlash(Object& body) {
  ParticleSystem& flash =
      AddParticles(body, {.burst = 1, .life = 0.15f, .size = 1.2f, .color = Hex(0xbfe6ff)}, kMuzzle);
  AddParticles(flash.Owner(), {.kind = ParticleKind::Spark,
                               .burst = 12,
                               .life = {0.15f, 0.3f},
                               .shape = EmitterShape::Cone,
                               .angle = 40,
                               .speed = {3, 6},
                               .drag = 5,
                               .size = 0.06f,
                               .color = palette::kSky});
  return flash;
}

}  // namespace

EnemyController& BuildCubeShooterBoss(Object& object) {
  auto& boss = object.Add<CubeShooterBossController>();
  BossLook& look = BossLook::Dress(boss, palette::kSky, Marks);
  // A function and not a stored value, because it has to follow both the tank and the boss as they
  // move. TankController::Instance is needed when it is called, not while the boss is built.
  look.heading = [&boss] { return Horizontal(TankController::Instance->CurrentPosition - boss.CurrentPosition); };
  look.AddLamps(kMuzzle, Lamps);
  look.Perform(sound::kBossShot, &AddMuzzleFlash(look.Body()));
  return boss;
}

}  // namespace brakkon
