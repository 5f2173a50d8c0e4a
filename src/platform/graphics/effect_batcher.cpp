/*
 * Builds the quads for particles and ribbons in one shared vertex list. A particle becomes a
 * single quad spanned by two half axes, which its kind may lay level, stretch or turn. A ribbon
 * becomes a chain of rungs, each pair of neighbours closed into a quad. Both premultiply their
 * colour and pass their corners through the same depth shift.
 */
#include "platform/graphics/effect_batcher.h"

namespace brakkon {
namespace {

// Light that only adds turns white wherever it piles up; covering a little keeps its colour.
constexpr float kMostlyAdditive = 0.5f;
constexpr float kFaintest = 1.0f / 255;
// Anything thinner than this many pixels would flicker.
constexpr float kThinnest = 2.5f;

constexpr EffectShape kBeam{.hardness = 60, .core = 220};
constexpr EffectShape kBand{.hardness = 175};

EffectShape ShapeOf(ParticleKind kind) {
  switch (kind) {
    case ParticleKind::Spark:
      return {.hardness = 100, .core = 130};
    case ParticleKind::Star:
      return {.hardness = 130, .pinch = 255, .core = 170};
    case ParticleKind::Smoke:
      return {.hardness = 140};
    case ParticleKind::Ring:
    case ParticleKind::GroundRing:
      return {.ring = 220, .hardness = 60, .core = 70};
    case ParticleKind::GroundGlow:
      return {.hardness = 50};
    case ParticleKind::Glow:
    case ParticleKind::Debris:
      break;
  }
  return {.hardness = 30, .core = 230};
}

// Lowering alpha alone makes a colour add more and cover less: an opaque one with `additive` at
// 0.5 keeps its full colour but stores an alpha of 0.5.
Rgba8 Premultiplied(Color color, float additive) {
  const float alpha = Clamp01(color.a);
  return ToBytes(Vec4(Rgb(color), 1 - additive) * alpha);
}

}  // namespace

Vec4 EffectBatcher::Lifted(Vec3 point, float lift) const {
  Vec4 clip = view_.Project(point);
  // Only z changes, so the point stays where it is on the screen; the factor w cancels the later
  // perspective division. A point that the lift would bring to the near plane or closer keeps its
  // own depth.
  if (clip.w - lift > view_.nearPlane) clip.z = view_.BufferDepth(clip.w - lift) * clip.w;
  return clip;
}

void EffectBatcher::AddParticle(const Particle& particle, const ParticleOptions& options) {
  if (particle.color.a < kFaintest || particle.size <= 0) return;
  const float radius = particle.size / 2;
  const bool isLevel = options.kind == ParticleKind::GroundRing || options.kind == ParticleKind::GroundGlow;
  Vec3 center = particle.position;
  Vec3 across = (isLevel ? kRight : view_.right) * radius, along = (isLevel ? kForward : view_.up) * radius;
  if (options.kind == ParticleKind::Spark) {
    const Vec3 sight = Normalize(center - view_.eye);
    // Only motion across the line of sight stretches a spark. At a speed of 4 across it and a
    // stretch of 0.5 the streak is 1 long, and the quad reaches from 2 units plus the radius
    // behind the particle to the radius ahead of it.
    const Vec3 streak = (particle.velocity - sight * glm::dot(particle.velocity, sight)) * (options.stretch / 2);
    if (const Vec3 heading = Normalize(streak); heading != kZero) {
      center -= streak;
      along = streak + heading * radius;
      across = glm::cross(heading, sight) * radius;
    }
  } else if (options.kind == ParticleKind::Star) {
    const float cosine = std::cos(Radians(particle.angle)), sine = std::sin(Radians(particle.angle));
    // The exchange hands back the old `across`, so both axes turn from their values before the
    // step. At 90 degrees `across` becomes the old `along`, and `along` the old `across` reversed.
    along = along * cosine - std::exchange(across, across * cosine + along * sine) * sine;
  }
  if (!view_.Sees(center, Length(along))) return;

  const float additive = options.additive.value_or(options.kind == ParticleKind::Smoke ? 0 : kMostlyAdditive);
  const Rgba8 color = Premultiplied(particle.color, additive);
  const EffectShape shape = ShapeOf(options.kind);
  for (Vec2 place : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    const Vec3 corner = center + across * place.x + along * place.y;
    effects_.vertices.push_back({Lifted(corner, isLevel ? 0 : radius), color, shape, place});
  }
  effects_.CloseQuad();
}

void EffectBatcher::AddRibbon(std::span<const Vec3> points, const LineStyle& style) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  // Covers empty input, a single point and points that all coincide, and keeps the divisions by
  // `length` below valid.
  if (length <= 0) return;

  float gone = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3 point = points[i];
    // An end has itself as its missing neighbour, so that difference is zero and the heading comes
    // from the other side alone.
    const Vec3 before = point - points[i > 0 ? i - 1 : i], after = points[std::min(i + 1, points.size() - 1)] - point;
    gone += Length(before);
    const float width = Lerp(style.width, style.endWidth.value_or(style.width), gone / length);
    const float radius = std::max(width, kThinnest / view_.PixelsPerUnit(std::max(view_.Depth(point), 1.0f))) / 2;
    const Vec3 heading = Normalize(before) + Normalize(after);
    const Vec3 across = Normalize(glm::cross(heading, style.flat ? kUp : view_.eye - point)) * radius;

    Color color = Lerp(style.color, style.endColor.value_or(style.color), gone / length);
    color.a *= width / (2 * radius);
    const Rgba8 bytes = Premultiplied(color, style.glowing ? kMostlyAdditive : 0);
    // The ends are rounded off by a rung beyond each.
    const int firstRung = i == 0 ? -1 : 0, lastRung = i + 1 == points.size() ? 1 : 0;
    for (int rung = firstRung; rung <= lastRung; ++rung) {
      const Vec3 middle = rung == 0 ? point : point + Normalize(heading) * (rung * radius);
      for (float side : {-1.0f, 1.0f}) {
        effects_.vertices.push_back({Lifted(middle + across * side, style.flat ? 0 : radius), bytes,
                                     style.glowing ? kBeam : kBand, Vec2(side, rung)});
      }
      // The very first rung has none before it to join. Two points give four rungs, and so three
      // quads: a cap, the body and another cap.
      if (rung >= 0) effects_.CloseQuad();
    }
  }
}

}  // namespace brakkon
