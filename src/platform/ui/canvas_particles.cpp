/*
 * Throws, moves and draws particles in the widget's own space. Play emits the bursts, Update ages
 * what is in flight and then emits what the rate has earned, and Draw derives size and opacity
 * from each particle's age. Particles point into `sources_`, which is filled in the constructor
 * and must not grow or shrink while any are alive.
 */
#include "platform/ui/canvas_particles.h"

#include "platform/core/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"

namespace brakkon {
namespace {

// Shares of a particle's life.
constexpr float kFadeIn = 0.08f;
constexpr float kFadeOut = 0.35f;
constexpr float kPaperAspect = 0.6f;
// How much faster paper tumbles than it turns.
constexpr float kTumble = 1.7f;

float Within(Vec2 range) { return EffectRandom().Range(range.x, range.y); }

}  // namespace

CanvasParticles::CanvasParticles(std::vector<CanvasEmitter> emitters) {
  for (const CanvasEmitter& emitter : emitters) {
    // An empty path is what Draw takes as the sign for paper, so an empty name must not pass
    // through ArtPath, which would make it "art/.svg".
    sources_.push_back({emitter, emitter.sprite.empty() ? std::string() : ArtPath(emitter.sprite)});
  }
}

void CanvasParticles::Play() {
  if (!IsLive()) return;
  playing_ = true;
  for (const Source& source : sources_) Emit(source, source.emitter.burst);
}

void CanvasParticles::StopAndClear() {
  Stop();
  particles_.clear();
}

void CanvasParticles::Emit(const Source& source, int count) {
  const CanvasEmitter& emitter = source.emitter;
  for (int i = 0; i < count; ++i) {
    const float direction = Radians(Within(emitter.direction));
    // A random share of the rectangle less the pivot gives a place relative to the pivot: with a
    // width of 200 and a centred pivot, x runs from -100 to 100. Without spin the particle starts
    // upright.
    particles_.push_back({.source = &source,
                          .position = (Vec2{Within({0, 1}), Within({0, 1})} - pivot) * ActualSize(),
                          .velocity = Vec2(std::cos(direction), std::sin(direction)) * Within(emitter.speed),
                          .angle = emitter.spin != 0 ? Within({0, 360}) : 0,
                          .spin = Within({-emitter.spin, emitter.spin}),
                          .size = Within(emitter.size),
                          .life = Within(emitter.life),
                          .color = EffectRandom().Pick(emitter.colors)});
  }
}

void CanvasParticles::Update() {
  if (!playing_ && particles_.empty()) return;
  const Canvas* canvas = Owner().GetInParent<Canvas>();
  // `playing_` stays set, so the steady rate resumes when the canvas is shown again, but the burst
  // does not.
  if (!canvas || !canvas->IsLive()) return particles_.clear();

  const float seconds = Time::RealDelta();
  for (Particle& particle : particles_) {
    const CanvasEmitter& emitter = particle.source->emitter;
    particle.velocity.y -= emitter.gravity * seconds;
    // The exponential makes the loss independent of the frame rate: a drag of 2 leaves about 37%
    // of the speed after half a second, in one step or in many.
    particle.velocity *= std::exp(-emitter.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  // Expired particles go before new ones are emitted, so the new ones are first drawn at age 0.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (!playing_) return;
  for (Source& source : sources_) {
    // The fraction is carried over. A rate of 30 at 60 frames a second earns 0.5 a frame, so one
    // particle appears every second frame.
    source.owed += source.emitter.rate * seconds;
    const int count = static_cast<int>(source.owed);
    source.owed -= count;
    Emit(source, count);
  }
}

void CanvasParticles::Draw(Painter& painter, const Spot& spot) const {
  for (const Particle& particle : particles_) {
    const CanvasEmitter& emitter = particle.source->emitter;
    const float progress = particle.age / particle.life;
    Color tint = particle.color * Tint(spot);
    // The nearer end of life decides: with a life of one second, opacity is full from 0.08 to 0.65
    // seconds.
    tint.a *= Clamp01(std::min(progress / kFadeIn, (1 - progress) / kFadeOut));

    // One rectangle for all, so that the picture is rasterised once.
    const Rect rect = Rect::Around({0, 0}, Vec2(emitter.size.y));
    // Relative to the largest size: 16 out of a range up to 28 starts at 0.57, and an `endScale`
    // of 0.5 makes that 0.43 at half life.
    Vec2 scale(particle.size / emitter.size.y * Lerp(1, emitter.endScale, progress));
    const bool isPaper = particle.source->path.empty();
    // The height follows the cosine of the tumble, as if the slip turned over. The floor of 0.15
    // keeps it from vanishing when edge on.
    if (isPaper) scale.y *= kPaperAspect * std::max(std::abs(std::cos(Radians(particle.angle * kTumble))), 0.15f);
    const Affine transform = spot.toScreen * Affine::At(particle.position, scale, particle.angle);
    if (isPaper) {
      painter.DrawBox(transform, rect, {.radius = 2, .additive = emitter.additive}, tint);
    } else {
      painter.DrawSprite(transform, rect, particle.source->path, {.additive = emitter.additive}, tint);
    }
  }
}

}  // namespace brakkon
