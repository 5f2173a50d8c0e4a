/*
 * Puts together the player's bullet, the muzzle flash and the looping fire of guns that shoot no
 * bullets, all out of particles and halos. The two templates fill an object handed to them, while
 * the tracer builder adds a child and returns its system for the caller to play and stop.
 * Particles marked local move with the gun; the others keep to the world once they are born.
 */
#include "scenes/arsenal/gunfire.h"

#include "arsenal/bullet_controller.h"
#include "platform/graphics/particle_system.h"
#include "scenes/arsenal/palette.h"

namespace brakkon {
namespace {

constexpr float kBulletSpeed = 24;

}  // namespace

void MakeBullet(Object& object) {
  auto& bullet = object.Add<BulletController>();
  bullet.moveSpeed = kBulletSpeed;
  bullet.normalBulletColor = {Hex(0xffa526), Hex(0xff6410), gear::kLime};

  // Only the ball grows with Big Bullets: a screen full of long, wide glows would hide the enemies.
  auto& tail = object.Add<Halo>(kWhite.WithAlpha(0.8f), 0.24f, ParticleKind::Spark);
  tail.length = 1.25f;
  auto& glow = object.Add<Halo>(kWhite.WithAlpha(0.8f), 0.95f);
  // This child holds just the ball and its white-hot core, so scaling it leaves the glow and the
  // tail on the outer object as they are.
  Object& shape = object.AddChild("Bullet");
  auto& ball = shape.Add<Halo>(kWhite, 0.5f);
  shape.Add<Halo>(palette::kWhiteHot, 0.27f, ParticleKind::Smoke);
  bullet.bulletObj = &shape;
  bullet.bulletRenderer = {&ball, &glow, &tail};

  bullet.powerUpObj = &object.AddChild("PowerUp");
  bullet.powerUpObj->Add<Halo>(palette::kGold.WithAlpha(0.7f), 0.5f, ParticleKind::Star);
}

void MakeMuzzleFlash(Object& object) {
  object.Add<ParticleSystem>(ParticleOptions{
      .burst = 1, .life = 0.09f, .size = 1.5f, .endSize = 0.5f, .color = palette::kFlame, .local = true});
  AddParticles(object, {.kind = ParticleKind::Spark,
                        .burst = 4,
                        .life = {0.06f, 0.13f},
                        .shape = EmitterShape::Cone,
                        .angle = 28,
                        .speed = {8, 14},
                        .drag = 8,
                        .size = 0.14f,
                        .color = palette::kWhiteHot,
                        .endColor = palette::kFire,
                        .local = true});
  // The smoke is not local: it hangs where the shot was fired while the gun moves on.
  AddParticles(object, {.kind = ParticleKind::Smoke,
                        .burst = 1,
                        .life = 0.35f,
                        .shape = EmitterShape::Cone,
                        .speed = 3,
                        .drift = {0, 0.8f, 0},
                        .drag = 6,
                        .size = 0.25f,
                        .endSize = 2.4f,
                        .color = kWhite.WithAlpha(0.22f),
                        .fadeOut = 0.9f});
}

// A tracer lives just long enough to cover the reach: 6 units at 32 a second give 0.1875 seconds,
// so the reach must be above zero. The sparks sit below the flash and share its rate of 16, which
// gives about one tracer to each flicker.
ParticleSystem& AddTracerFire(Object& parent, Vec3 muzzle, Color color, float reach) {
  constexpr float kTracerSpeed = 32;
  ParticleSystem& flash = AddParticles(
      parent, {.rate = 16, .loop = true, .life = 0.05f, .size = {0.7f, 1.1f}, .color = color, .local = true}, muzzle);
  AddParticles(flash.Owner(), {.kind = ParticleKind::Spark,
                               .rate = 16,
                               .loop = true,
                               .life = reach / kTracerSpeed,
                               .shape = EmitterShape::Cone,
                               .angle = 3,
                               .speed = kTracerSpeed,
                               .size = 0.17f,
                               .stretch = 0.03f,
                               .color = color,
                               .fadeOut = 0.25f});
  return flash;
}

}  // namespace brakkon
