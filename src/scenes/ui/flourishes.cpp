/*
 * Supplies particle effects as lists of emitter settings, and idle motions as functions of time.
 * The particle builders differ only in the settings, the box and the name they pass to
 * AddParticles, and they return the system for the caller to play. Spin and Pulse each add an
 * IdleMotion, which works out the whole pose from the clock on every update, so no state builds up
 * between frames.
 */
#include "scenes/ui/flourishes.h"

#include "platform/ui/canvas.h"

namespace brakkon {
namespace {

// Poses its object by the real time, while its canvas is shown.
class IdleMotion : public Component {
 public:
  explicit IdleMotion(std::function<void(Object&, double)> poseAt) : pose(std::move(poseAt)) {}

  // The canvas is looked up once. An object without a canvas above it never moves, and one moved
  // to another canvas later still follows the first.
  void Start() override { canvas = Owner().GetInParent<Canvas>(); }
  void Update() override {
    // While the canvas is not live the pose stands still; afterwards it jumps to where the clock
    // says it should be.
    if (canvas && canvas->IsLive()) pose(Owner(), Time::RealElapsed());
  }

 private:
  std::function<void(Object&, double)> pose;
  Canvas* canvas = nullptr;
};

CanvasParticles& AddParticles(Host host, std::string name, const Box& box, std::vector<CanvasEmitter> emitters) {
  return AddWidget<CanvasParticles>(host.object, std::move(name), box, std::move(emitters));
}

}  // namespace

CanvasParticles& AddRewardBurst(Host host, Vec2 at, Color color, std::string_view art) {
  std::vector<CanvasEmitter> emitters{
      {.sprite = "ui/glow",
       .burst = 1,
       .life = {0.45f, 0.45f},
       .size = {220, 220},
       .endScale = 2.2f,
       .colors = {color.WithAlpha(0.45f)},
       .additive = true},
      {.sprite = "ui/burst",
       .burst = 1,
       .life = {0.5f, 0.5f},
       .size = {200, 200},
       .endScale = 2.4f,
       .spin = 60,
       .colors = {color.WithAlpha(0.4f)},
       .additive = true},
      {.sprite = "ui/sparkle",
       .burst = 26,
       .life = {0.5f, 1},
       .size = {18, 44},
       .endScale = 0.3f,
       .speed = {260, 880},
       .spin = 200,
       .drag = 4,
       .colors = {color, color, kWhite}},
  };
  // These pieces are thrown upwards, between 35 and 145 degrees, and gravity then pulls them down.
  if (!art.empty()) {
    emitters.push_back({.sprite = std::string(art),
                        .burst = 14,
                        .life = {0.8f, 1.2f},
                        .size = {28, 44},
                        .speed = {320, 680},
                        .direction = {35, 145},
                        .spin = 300,
                        .gravity = 1300,
                        .drag = 0.8f});
  }
  return AddParticles(host, "RewardBurst", {at}, std::move(emitters));
}

CanvasParticles& AddConfetti(Host host) {
  const CanvasEmitter rain{
      .rate = 26,
      .life = {2.6f, 3.8f},
      .size = {12, 20},
      .speed = {40, 220},
      .direction = {200, 340},
      .spin = 320,
      .gravity = 260,
      .drag = 1.1f,
      .colors = {palette::kGold, palette::kGreen, palette::kAlert, palette::kSky, palette::kLilac, kWhite}};
  // Copies the rain so that both share colours, sizes and fall. With no rate and a burst of 90 it
  // fires as one volley, and the rain carries on after it.
  CanvasEmitter volley = rain;
  volley.rate = 0;
  volley.burst = 90;
  volley.speed = {100, 700};
  // A strip 20 high along the top edge of the smallest canvas, measured from the host's centre.
  return AddParticles(host, "Confetti", {{0, kSmallestCanvas.y / 2}, {kSmallestCanvas.x, 20}}, {rain, volley});
}

CanvasParticles& AddSparkles(Host host, const Box& box, Color color) {
  return AddParticles(host, "Sparkles", box,
                      {{.sprite = "ui/sparkle",
                        .burst = 4,
                        .rate = 9,
                        .life = {0.5f, 0.9f},
                        .size = {14, 32},
                        .endScale = 0.2f,
                        .speed = {10, 40},
                        .direction = {60, 120},
                        .spin = 90,
                        .colors = {color, kWhite}}});
}

Object& AddRays(Host host, Vec2 at, float diameter, Color color) {
  Object& rays = AddGroup(host, "Rays", {at, Vec2(diameter)});
  AddGlow(rays, {.stretch = Vec2(0.85f)}, color.WithAlpha(0.4f));
  Image& burst = AddIcon(rays, "ui/burst", Fill(), color.WithAlpha(0.45f));
  burst.style.additive = true;
  // Only the burst turns; the glow was added before it and stays still.
  Spin(burst, 16);
  return rays;
}

Image& AddGlow(Host host, const Box& box, Color color) {
  Image& glow = AddIcon(host, "ui/glow", box, color);
  glow.style = {.keepAspect = false, .additive = true};
  return glow;
}

void Spin(Host host, float degreesPerSecond) {
  host.object.Add<IdleMotion>([degreesPerSecond](Object& object, double time) {
    // The minus sign makes it clockwise. At 16 degrees per second, 30 seconds give 480, which
    // wraps to 120 and so to -120. Wrapping while the value is still a double keeps the angle
    // small and exact however long the game runs.
    object.SetLocalRotation(Euler(0, 0, -std::fmod(time * degreesPerSecond, 360)));
  });
}

void Pulse(Host host, float scale, float period) {
  host.object.Add<IdleMotion>([scale, period](Object& object, double time) {
    // Swell goes from 0 to 1 and back once per period. With the defaults the scale is 1 at the
    // start, 1.06 after 0.6 seconds and 1 again after 1.2. The period must not be zero.
    const float swell = 0.5f - 0.5f * std::cos(2 * kPi * std::fmod(time / period, 1));
    object.SetLocalScale(Vec3(Lerp(1, scale, swell)));
  });
}

}  // namespace brakkon
