/*
 * Runs particle emitters by storing how each particle was born and computing its present state
 * from its age on request. In the effects phase a shared stepper advances the listed systems: each
 * moves its clock, drops expired births and then emits what is due. Play puts a system on that
 * list, and it leaves when it neither emits nor has births, or at once when disabled. The
 * `listed_` flag must match membership of the list, or a system would be advanced twice or left
 * behind.
 */
#include "platform/graphics/particle_system.h"

#include "platform/core/random.h"

namespace brakkon {
namespace {

// A longer step than this is a jump to a new place, along which nothing is emitted.
constexpr float kLongestStride = 4;

float Draw(Spread spread) {
  return spread.min == spread.max ? spread.min : EffectRandom().Range(spread.min, spread.max);
}

struct Launch {
  Vec3 position;
  Vec3 direction;
};

Launch DrawLaunch(const ParticleOptions& options) {
  RandomStream& random = EffectRandom();
  const float turn = random.Range(0.0f, 2 * kPi), share = random.Value();
  const Vec3 level(std::sin(turn), 0, std::cos(turn));
  // A unit direction at a given height. Drawing the height evenly spreads directions evenly over a
  // sphere, where drawing the angle would crowd the poles.
  const auto tilted = [&](float height) { return level * std::sqrt(1 - height * height) + kUp * height; };
  switch (options.shape) {
    case EmitterShape::Sphere:
    case EmitterShape::Dome: {
      const Vec3 direction = tilted(random.Range(options.shape == EmitterShape::Dome ? 0.0f : -1.0f, 1.0f));
      return {direction * options.radius * std::sqrt(share), direction};
    }
    case EmitterShape::Circle:
      return {level * options.radius, level};
    case EmitterShape::Disc:
      // The square root spreads starts evenly over the area: a share of 0.25 lands at half the
      // radius, which encloses a quarter of the disc.
      return {level * options.radius * std::sqrt(share), level};
    case EmitterShape::Cone:
    case EmitterShape::Fountain: {
      const Vec3 at = level * options.radius * std::sqrt(share);
      // An angle of 25 degrees draws heights between 1 and about 0.91.
      const Vec3 direction = tilted(Lerp(1, std::cos(Radians(options.angle)), random.Value()));
      if (options.shape == EmitterShape::Fountain) return {at, direction};
      // Swapping y and z lays the upright fountain over so that it points along +z.
      return {{at.x, at.z, 0}, {direction.x, direction.z, direction.y}};
    }
    case EmitterShape::Box:
      break;
  }
  return {options.box * (Vec3{share, random.Value(), random.Value()} - 0.5f), random.OnUnitSphere()};
}

// The height and upward speed of something thrown over a floor at 0.
Vec2 Bounce(float height, float speed, float gravity, float bounce, float time) {
  constexpr int kBounces = 4;
  height = std::max(height, 0.0f);
  for (int i = 0; i < kBounces; ++i) {
    // The speed on reaching the floor. With gravity 10, a fall from height 5 lands at speed 10
    // after 1 second; a bounce of 0.5 sends it up at 5 for another second, peaking at 1.25.
    const float impact = std::sqrt(speed * speed + 2 * gravity * height);
    const float flight = (speed + impact) / gravity;
    if (time < flight) return {height + (speed - gravity * time / 2) * time, speed - gravity * time};
    time -= flight;
    height = 0;
    speed = impact * bounce;
  }
  // After the last counted flight it lies still on the floor.
  return {0, 0};
}

// Visits the object's own systems, then those of its children, depth first and including inactive
// ones. The exact type match passes over derived classes.
template <class Visit>
void ForSystems(const Object& object, const Visit& visit) {
  for (const auto& component : object.Components()) {
    if (typeid(*component) == typeid(ParticleSystem)) visit(static_cast<ParticleSystem&>(*component));
  }
  for (const Object* child : object.Children()) ForSystems(*child, visit);
}

}  // namespace

struct ParticleSystem::Stepper : System {
  std::vector<ParticleSystem*> playing;

  void Step(Phase phase) override {
    if (phase != Phase::Effects) return;
    for (ParticleSystem* system : playing) {
      system->Advance();
      // Recorded here and acted on after the loop, so the list does not change while it is walked.
      system->listed_ = system->IsPlayingItself();
    }
    std::erase_if(playing, [](const ParticleSystem* system) { return !system->listed_; });
  }
};

const std::vector<ParticleSystem*>& ParticleSystem::Playing() { return Engine::Get<Stepper>().playing; }

void ParticleSystem::Play() {
  ForSystems(Owner(), [](ParticleSystem& system) {
    // Not IsLive, which lags behind while the objects above are told that they are active.
    if (!system.Enabled() || (system.emitting_ && system.options.loop)) return;
    // Climbs to the nearest ancestor that already counts as active. An object on the way that is
    // switched off itself, or reaching the top without finding one, leaves this system unplayed;
    // the walk goes on to the others.
    for (const Object* object = &system.Owner(); !object->IsActive(); object = object->Parent()) {
      if (!object->IsActiveSelf() || !object->Parent()) return;
    }
    system.emitting_ = true;
    system.begun_ = false;
    // Counts up from below zero, so a delay of 0.2 starts at -0.2 and nothing is emitted until it
    // reaches 0.
    system.cycleTime_ = -system.options.delay;
    if (!std::exchange(system.listed_, true)) Engine::Get<Stepper>().playing.push_back(&system);
  });
}

void ParticleSystem::Stop() {
  // The system stays listed while it has births, so its particles go on ageing.
  ForSystems(Owner(), [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Clear() {
  // Leaves emission running; a system that has also been stopped drops off the list at the next
  // effects step.
  ForSystems(Owner(), [](ParticleSystem& system) { system.births_.clear(); });
}

bool ParticleSystem::IsPlaying() const {
  bool playing = IsPlayingItself();
  if (!playing) ForSystems(Owner(), [&](const ParticleSystem& system) { playing |= system.IsPlayingItself(); });
  return playing;
}

void ParticleSystem::SetColor(Color color) {
  ForSystems(Owner(), [&](ParticleSystem& system) { system.options.color = color.WithAlpha(system.options.color.a); });
}

void ParticleSystem::OnEnable() {
  if (options.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  births_.clear();
  // Leaves the list at once, since the list holds plain pointers and this also runs on
  // destruction. A second call finds the flag down and does nothing.
  if (std::exchange(listed_, false)) std::erase(Engine::Get<Stepper>().playing, this);
}

void ParticleSystem::Advance() {
  const float seconds = options.realTime ? Time::RealDelta() : Time::Delta();
  // Restarting at 0 while no birth refers to the clock keeps the number small, and a float
  // precise.
  clock_ = births_.empty() ? 0 : clock_ + seconds;
  // Expired births go before emission, so they free their places under `maxParticles`.
  std::erase_if(births_, [&](const Birth& birth) { return clock_ - birth.time >= birth.life; });
  if (emitting_) EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
  cycleTime_ += seconds;
  if (cycleTime_ < 0) return;
  const Vec3 position = Owner().Position();
  if (!std::exchange(begun_, true)) {
    // Forgets where the emitter last played, so the way from there is not counted as travel.
    lastPosition_ = position;
    // A slow stream shows its first particle at once.
    owed_ = options.rate > 0 ? 1 : 0;
    Emit(options.burst, position, 0);
  }
  if (Distance(lastPosition_, position) > kLongestStride) lastPosition_ = position;

  // Fractions carry over between steps: at 20 a second, steps of 0.02 add 0.4 each, and a particle
  // comes whenever the sum reaches 1.
  owed_ += options.rate * seconds + options.ratePerUnit * Distance(lastPosition_, position);
  const int due = static_cast<int>(owed_);
  owed_ -= due;
  // Runs even when nothing is due, because it also moves `lastPosition_` on; otherwise the same
  // travel would be counted again.
  Emit(due, std::exchange(lastPosition_, position), seconds);

  if (cycleTime_ < options.duration) return;
  // With a duration of 0, a system that does not loop ends here on its first step, after its
  // burst.
  emitting_ = options.loop;
  if (options.loop && seconds > 0) {
    // A loop without a duration repeats its burst once the longest life has passed.
    const float period = options.duration > 0 ? options.duration : options.life.max;
    if (cycleTime_ < period) return;
    // Subtracting keeps the overshoot, so late frames do not slow the rhythm: 1.02 in a period of
    // 1 goes on from 0.02.
    cycleTime_ -= period;
    Emit(options.burst, position, 0);
  }
}

void ParticleSystem::Emit(int count, Vec3 from, float seconds) {
  // Particles beyond the limit are dropped, not put off until there is room.
  count = std::min(count, options.maxParticles - static_cast<int>(births_.size()));
  if (count <= 0) return;
  RandomStream& random = EffectRandom();
  const Vec3 position = Owner().Position();
  const Quat rotation = Owner().Rotation();
  // Local births stay unscaled here, as AppendParticles applies the scale to them.
  const Vec3 scale = options.scaled && !options.local ? Owner().WorldScale() : kOne;
  for (int i = 1; i <= count; ++i) {
    // The last particle is born now at the emitter, the others earlier along the way: of 4 over
    // 0.02 seconds, the first is already 0.015 seconds old.
    const float share = static_cast<float>(i) / count;
    Launch launch = DrawLaunch(options);
    if (!options.local) {
      launch = {Lerp(from, position, share) + rotation * (launch.position * scale), rotation * launch.direction};
    }
    const float spin = Draw(options.spin);
    births_.push_back({
        .time = clock_ - seconds * (1 - share),
        .life = std::max(Draw(options.life), Time::kTolerance),
        .position = launch.position,
        .velocity = launch.direction * Draw(options.speed) * scale.x,
        .scale = scale.x,
        .size = Draw(options.size) * scale.x,
        .angle = spin != 0 || options.kind == ParticleKind::Debris ? random.Range(0.0f, 360.0f) : 0,
        .spin = spin != 0 && random.Chance(0.5f) ? -spin : spin,
        .color = options.otherColor ? Lerp(options.color, *options.otherColor, random.Value()) : options.color,
    });
  }
}

Particle ParticleSystem::Evaluate(const Birth& birth) const {
  const float age = clock_ - birth.time, progress = Clamp01(age / birth.life), rest = 1 - progress;
  const float slowing = options.drag > 0 ? std::exp(-options.drag * age) : 1;
  // The launch speed decays exponentially, and this is its sum over time. At speed 10 and drag 5,
  // a particle has gone about 1.26 units after 0.2 seconds and never passes 2. Drift and gravity
  // are not slowed.
  const float reach = options.drag > 0 ? (1 - slowing) / options.drag : age;
  const float gravity = options.gravity * birth.scale;
  const Vec3 drift = options.drift * birth.scale;
  // Halfway through life, growth is 0.875 when swelling and 0.25 when shrinking: an `endSize` of 3
  // gives 2.75 times the size, one of 0 gives 0.75.
  const float growth = options.endSize > 1 ? 1 - rest * rest * rest : progress * progress;
  Particle particle{
      .position = birth.position + birth.velocity * reach + (drift - kUp * (gravity * age / 2)) * age,
      .velocity = birth.velocity * slowing + drift - kUp * (gravity * age),
      .size = birth.size * Lerp(1, options.endSize, growth),
      .angle = birth.angle + birth.spin * reach,
      .color = options.endColor ? Lerp(birth.color, *options.endColor, progress) : birth.color,
  };

  float fade = 1;
  // A share of 0 never passes this test or the next, so neither divides by zero. Where both fades
  // overlap they multiply.
  if (progress < options.fadeIn) fade = progress / options.fadeIn;
  if (rest < options.fadeOut) fade *= rest / options.fadeOut;
  (options.kind == ParticleKind::Debris ? particle.size : particle.color.a) *= fade;

  // Bounce divides by gravity, so it must be above zero. It replaces the height and upward speed
  // alone, and leaves drag out of them.
  if (options.bounce > 0 && gravity > 0) {
    const Vec2 flight = Bounce(birth.position.y, birth.velocity.y + drift.y, gravity, options.bounce, age);
    // Keeps the centre half a size above the floor, so the particle rests on it instead of sinking
    // in.
    particle.position.y = std::max(flight.x, particle.size / 2);
    particle.velocity.y = flight.y;
  }
  return particle;
}

void ParticleSystem::AppendParticles(std::vector<Particle>& particles) const {
  // The vector may already hold other systems' particles, which the conversion below must not
  // touch.
  const size_t first = particles.size();
  for (const Birth& birth : births_) particles.push_back(Evaluate(birth));
  if (!options.local) return;
  const Vec3 position = Owner().Position(), scale = options.scaled ? Owner().WorldScale() : kOne;
  const Quat rotation = Owner().Rotation();
  for (size_t i = first; i < particles.size(); ++i) {
    particles[i].position = position + rotation * (particles[i].position * scale);
    particles[i].velocity = rotation * (particles[i].velocity * scale);
    particles[i].size *= scale.x;
  }
}

ParticleSystem& AddParticles(Object& parent, const ParticleOptions& options, Vec3 localPosition) {
  return parent.AddChild("Particles", localPosition).Add<ParticleSystem>(options);
}

}  // namespace brakkon
