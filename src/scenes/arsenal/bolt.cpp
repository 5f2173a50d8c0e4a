/*
 * Draws lightning as two jagged lines, a wide one and a narrower one, between two objects. Random
 * kinks are drawn anew at short intervals, while the points are rebuilt from them in every late
 * update, so the ends keep up with moving objects.
 */
#include "scenes/arsenal/bolt.h"

#include "platform/core/random.h"
#include "platform/graphics/line_renderer.h"

namespace brakkon {
namespace {

// Bends its line into a new zigzag many times a second, and keeps the ends on their objects in between.
class JaggedBolt : public Component {
 public:
  // Keeps references, so both objects must outlive the bolt.
  JaggedBolt(Object& from, Object& to, const BoltStyle& look) : start(from), end(to), style(look) {}

  std::vector<LineRenderer*> strands;

  void LateUpdate() override {
    untilFlicker -= Time::Delta();
    // The timer starts at 0, so the first update fills the kinks before they are read.
    if (untilFlicker <= 0) Flicker();

    const Vec3 from = start.Position(), to = end.Position();
    const float length = Distance(from, to);
    auto kink = kinks.begin();
    for (LineRenderer* strand : strands) {
      strand->points.clear();
      // The points are already cleared, so a bolt this short vanishes.
      if (length < kShortest) continue;
      // Short bolts bend less: at length 2 the limit is 0.3, below the default jitter of 0.35.
      const float stray = std::min(style.jitter, length * kMostStrayPerUnit);
      strand->points.push_back(from);
      // The strands read on through one list, so each has its own zigzag.
      for (int i = 1; i < style.segments; ++i)
        strand->points.push_back(Lerp(from, to, static_cast<float>(i) / style.segments) + *kink++ * stray);
      strand->points.push_back(to);
    }
  }

 private:
  static constexpr float kFlickerTime = 0.045f;
  static constexpr float kShortest = 0.05f;
  static constexpr float kMostStrayPerUnit = 0.15f;

  void Flicker() {
    untilFlicker = kFlickerTime;
    kinks.resize(strands.size() * style.segments);
    for (Vec3& kink : kinks) kink = EffectRandom().OnUnitSphere();
  }

  Object& start;
  Object& end;
  BoltStyle style;
  std::vector<Vec3> kinks;
  float untilFlicker = 0;
};

}  // namespace

Object& BuildBolt(Object& parent, Object& start, Object& end, const BoltStyle& style) {
  Object& object = parent.AddChild("Bolt");
  object.Add<JaggedBolt>(start, end, style).strands = {
      &object.Add<LineRenderer>(LineStyle{.width = style.width, .color = style.color}),
      &object.Add<LineRenderer>(LineStyle{.width = style.width * 0.45f, .color = style.color.WithAlpha(0.7f)}),
  };
  return object;
}

}  // namespace brakkon
