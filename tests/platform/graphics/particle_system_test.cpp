/*
 * Steps an engine through short effects and checks which particle systems count as playing and
 * where their particles are, including systems added below another with AddParticles.
 */
#include "platform/graphics/particle_system.h"

#include <gtest/gtest.h>

namespace brakkon {
namespace {

class ParticleSystemTest : public testing::Test {
 protected:
  void Wait(float seconds) {
    // Rounded, because 0.5 divided by the step may come out just under 30, and cutting it off
    // would lose a step.
    for (int i = 0; i < std::lround(seconds / Time::kFixedStep); ++i) engine.Step(Time::kFixedStep);
  }

  static std::vector<Particle> ParticlesOf(const ParticleSystem& system) {
    std::vector<Particle> particles;
    system.AppendParticles(particles);
    return particles;
  }

  Engine engine;
  // Must follow the engine, which has to exist before an object can be made.
  Object& object = NewObject("Effect");
};

TEST_F(ParticleSystemTest, PlaysUntilTheLastParticleBelowItIsGone) {
  ParticleSystem& flash = object.Add<ParticleSystem>(ParticleOptions{.burst = 1, .life = 0.1f});
  const ParticleSystem& smoke = AddParticles(object, {.burst = 5, .delay = 0.2f, .life = 0.5f});
  flash.Play();
  object.SetPosition(kRight);
  Wait(0.5f);
  // By 0.5 s flash has no particle of its own left, but the smoke born at 0.2 s lives until 0.7 s
  // and keeps flash playing.
  EXPECT_THAT(ParticleSystem::Playing(), testing::Not(testing::Contains(&flash)));
  EXPECT_TRUE(flash.IsPlaying());
  ASSERT_EQ(ParticlesOf(smoke).size(), 5u);
  EXPECT_EQ(ParticlesOf(smoke)[0].position, kRight);

  Wait(0.3f);
  EXPECT_FALSE(flash.IsPlaying());
  EXPECT_TRUE(ParticleSystem::Playing().empty());
}

TEST_F(ParticleSystemTest, StoppingLetsParticlesLiveButDeactivatingOrDestroyingDoesNot) {
  ParticleSystem& fire = object.Add<ParticleSystem>(ParticleOptions{.rate = 30, .loop = true, .life = 1});
  const ParticleSystem& sparks = AddParticles(object, {.burst = 1});
  fire.Play();
  Wait(2);
  // Thirty a second, living 1 s each, keep about 30 alive; half a second after Stop the older half
  // has died.
  EXPECT_NEAR(ParticlesOf(fire).size(), 30, 1);
  fire.Stop();
  Wait(0.5f);
  EXPECT_NEAR(ParticlesOf(fire).size(), 15, 1);

  object.SetActive(false);
  fire.Play();
  EXPECT_FALSE(fire.IsPlaying());

  fire.options.playOnEnable = true;
  object.SetActive(true);
  EXPECT_TRUE(sparks.IsPlaying());
  object.Destroy();
  Wait(0.1f);
  EXPECT_TRUE(ParticleSystem::Playing().empty());
}

TEST_F(ParticleSystemTest, ATrailIsLaidAlongTheWayButNotAlongAJump) {
  ParticleSystem& trail = object.Add<ParticleSystem>(ParticleOptions{.ratePerUnit = 2, .loop = true, .life = 9});
  trail.Play();
  // Moving 2 units lays a particle at every half unit, four in all. At that rate the leap of 48
  // would lay 96, but it counts as a jump and lays none.
  for (float x : {0, 2, 50}) {
    object.SetPosition(kRight * x);
    Wait(0.1f);
  }
  ASSERT_EQ(ParticlesOf(trail).size(), 4u);
  EXPECT_FLOAT_EQ(ParticlesOf(trail)[0].position.x, 0.5f);
}

TEST_F(ParticleSystemTest, DebrisComesToRestOnTheFloor) {
  object.SetPosition(kUp);
  ParticleSystem& debris = object.Add<ParticleSystem>(ParticleOptions{
      .kind = ParticleKind::Debris, .burst = 20, .life = 9, .speed = 6, .gravity = 20, .bounce = 0.4f, .size = 0.5f});
  debris.Play();
  Wait(3);
  // Resting height is half the size of 0.5 above a floor at y = 0.
  for (const Particle& particle : ParticlesOf(debris)) EXPECT_FLOAT_EQ(particle.position.y, 0.25f);
}

}  // namespace
}  // namespace brakkon
