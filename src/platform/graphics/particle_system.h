#pragma once

#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/listed.h"

namespace brakkon {

enum class ParticleKind {
  // A soft light with a hot core.
  Glow,
  // A streak along its velocity.
  Spark,
  // A four-pointed twinkle.
  Star,
  // A round puff that covers what is behind it.
  Smoke,
  // A ring that faces the camera.
  Ring,
  // A ring, and a soft spot, that lie level: keep them a little above the floor.
  GroundRing,
  GroundGlow,
  // A solid, lit, tumbling cube. It shrinks away instead of fading.
  Debris,
};

// Where particles start and which way they fly, in the emitter's own space.
enum class EmitterShape {
  // From within `radius`, outwards in every direction; a dome only upwards.
  Sphere,
  Dome,
  // From the rim of a level circle of `radius`, or from all over it, outwards and level.
  Circle,
  Disc,
  // From within `radius`, at most `angle` degrees off +z; a fountain off +y.
  Cone,
  Fountain,
  // From within `box`, in every direction.
  Box,
};

// A number drawn anew for each particle: `.life = 0.3f` or `.life = {0.2f, 0.5f}`.
struct Spread {
  constexpr Spread(float value) : min(value), max(value) {}
  constexpr Spread(float least, float most) : min(least), max(most) {}

  float min;
  float max;
};

// Designated initialisers must keep this order: kind, emission, life, shape, motion, size, colour, space.
struct ParticleOptions {
  ParticleKind kind = ParticleKind::Glow;

  // Particles at once when it starts, and again every `duration` if it loops.
  int burst = 0;
  // Particles a second, and for each unit that the emitter travels, for `duration` or while it loops.
  float rate = 0;
  float ratePerUnit = 0;
  float duration = 0;
  bool loop = false;
  float delay = 0;
  // Plays, with the systems below it, whenever its object becomes active.
  bool playOnEnable = false;

  Spread life = 0.5f;

  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  float angle = 25;
  Vec3 box = kOne;

  // Along the shape's direction; negative flies inwards.
  Spread speed = 0;
  // A steady motion on top of that, as of rising smoke.
  Vec3 drift = kZero;
  // Downwards, in units a second squared.
  float gravity = 0;
  // Slows the launch: a particle gets no farther than speed / drag.
  float drag = 0;
  // Above 0, a falling particle bounces on y = 0 and keeps this share of its speed.
  float bounce = 0;
  // Degrees a second, either way round. A particle that spins starts at a random angle.
  Spread spin = 0;

  // The full width, in units. Large see-through particles are dear without a graphics card: keep them few.
  Spread size = 0.5f;
  // The factor on the size at the end of life. Growing is fast at first, shrinking slow at first.
  float endSize = 1;
  // A spark is longer than wide by the way that it goes in this many seconds.
  float stretch = 0.05f;

  Color color = kWhite;
  // Each particle starts somewhere between `color` and this.
  std::optional<Color> otherColor;
  std::optional<Color> endColor;
  // The shares of life, at its start and at its end, over which it fades.
  float fadeIn = 0;
  float fadeOut = 0.5f;
  // 1 adds light, 0 paints over. Unset, smoke paints over and the rest mostly add.
  std::optional<float> additive;

  // Particles move with the emitter instead of staying where they were born.
  bool local = false;
  // Shape, motion and size grow with the object's world scale.
  bool scaled = true;
  // Runs on while the game is paused.
  bool realTime = false;
  int maxParticles = 300;
};

// One particle as it is seen now, in world space.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  float size = 0;
  // In degrees.
  float angle = 0;
  Color color;
};

// One emitter. An effect is an object with several, on itself or below it, played through the first:
//
//   ParticleSystem& hit = object.Add<ParticleSystem>(ParticleOptions{.burst = 1, .life = 0.15f, .size = 2});
//   AddParticles(object, {.kind = ParticleKind::Spark, .burst = 8, .speed = {6, 12}, .drag = 5, .size = 0.15f});
//   hit.Play();
//
// A particle's path is worked out from its birth only when it is drawn, so an unseen effect costs next to nothing.
// Deactivating the object stops the system and clears it.
class ParticleSystem : public Component {
 public:
  explicit ParticleSystem(const ParticleOptions& settings = {}) : options(settings) {}

  // May be changed at any time; a new `color` applies to particles born from then on.
  ParticleOptions options;

  // These four reach the systems below this one too.
  // Starts from the beginning, unless it is looping already; living particles stay. The first particles appear
  // at the end of the frame, so the object may be placed afterwards. Does nothing on an inactive object.
  void Play();
  // Ends the emission; living particles run their course.
  void Stop();
  // Removes the living particles.
  void Clear();
  // Emitting, or with particles still alive.
  bool IsPlaying() const;
  // Emitting, or about to.
  bool IsEmitting() const { return emitting_; }
  // Sets `options.color` here and in the systems below, each keeping its alpha.
  void SetColor(Color color);

  void AppendParticles(std::vector<Particle>& particles) const;
  // The systems that are playing; the others are never visited.
  static const std::vector<ParticleSystem*>& Playing();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

 private:
  struct Stepper;

  struct Birth {
    float time;
    float life;
    Vec3 position;
    Vec3 velocity;
    float scale;
    float size;
    float angle;
    float spin;
    Color color;
  };

  bool IsPlayingItself() const { return emitting_ || !births_.empty(); }
  void Advance();
  void EmitDue(float seconds);
  // Spreads the particles evenly along the way from `from` to the emitter, and over the last `seconds`.
  void Emit(int count, Vec3 from, float seconds);
  Particle Evaluate(const Birth& birth) const;

  std::vector<Birth> births_;
  bool emitting_ = false;
  bool listed_ = false;
  bool begun_ = false;
  // What births are dated by.
  float clock_ = 0;
  float cycleTime_ = 0;
  float owed_ = 0;
  Vec3 lastPosition_;
};

// A new child of `parent` with one emitter.
ParticleSystem& AddParticles(Object& parent, const ParticleOptions& options, Vec3 localPosition = kZero);

// One particle that stays on its object for as long as it is live, such as the light around a bullet or a lamp.
// Much cheaper than a looping system. A spark trails behind the object's forward. Not for debris.
class Halo : public Component, public Listed<Halo> {
 public:
  Halo(Color tint, float width, ParticleKind look = ParticleKind::Glow)
      : Listed(this), color(tint), size(width), kind(look) {}

  Color color;
  // The full width, and a spark's length, both times the object's world scale.
  float size;
  float length = 1;
  ParticleKind kind;
};

}  // namespace brakkon
