/*
 * Describes each shape as loops of points, stacked from the bottom up, and leaves the triangles to
 * Face and Skin. Solid shapes go through Prism, which tapers, leans and caps them; spun ones go
 * through Lathe, which adds no caps. Group then places the result. Clockwise order makes faces
 * point outwards, and equal loop lengths let neighbouring loops join.
 */
#include <utility>

#include "platform/core/random.h"
#include "platform/graphics/mesh_builder.h"

namespace brakkon {
namespace {

using Outline = std::vector<Vec2>;

// Starts half a side off the axes, so that four sides make an upright square.
Outline Circle(float radius, int sides) {
  Outline points;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * kPi * (i + 0.5f) / sides;
    points.push_back(radius * Vec2(std::sin(angle), std::cos(angle)));
  }
  return points;
}

Outline CutRectangle(Vec2 half, float cut) {
  // There are eight points even without a cut, when they coincide in pairs, so that a bevelled
  // side can join its square-cornered cap point by point.
  const Vec2 in = half - cut;
  return {{in.x, half.y},   {half.x, in.y},   {half.x, -in.y}, {in.x, -half.y},
          {-in.x, -half.y}, {-half.x, -in.y}, {-half.x, in.y}, {-in.x, half.y}};
}

Outline Clockwise(Outline outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - a.y * b.x;
  }
  if (area > 0) std::ranges::reverse(outline);
  return outline;
}

// Moves every edge of a clockwise outline inwards; a sharp tip retreats a few times as far at most.
Outline Inset(const Outline& outline, float distance) {
  constexpr float kSharpest = 0.2f;
  const size_t count = outline.size();
  Outline inset;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = Normalize(outline[i] - outline[(i + count - 1) % count]);
    const Vec2 after = Normalize(outline[(i + 1) % count] - outline[i]);
    // The divisor stretches the step so that both edges move by `distance`. At a right angle,
    // edges (1, 0) and (0, -1) give (1, -1), and the corner moves by `distance` times (-1, -1).
    const Vec2 along = (before + after) / std::max(1 + glm::dot(before, after), kSharpest);
    inset.push_back(outline[i] + distance * Vec2(along.y, -along.x));
  }
  return inset;
}

std::vector<Vec3> AtHeight(const Outline& outline, float y) {
  std::vector<Vec3> loop;
  for (Vec2 point : outline) loop.emplace_back(point.x, y, point.y);
  return loop;
}

std::vector<std::vector<Vec3>> BevelledLoops(const Outline& side, const Outline& cap, float height, float bevel) {
  const float top = height / 2, shoulder = std::max(top - bevel, 0.0f);
  return {AtHeight(cap, -top), AtHeight(side, -shoulder), AtHeight(side, shoulder), AtHeight(cap, top)};
}

// A lathe's profile from a latitude, in degrees, up to the pole.
Outline Meridian(float radius, float latitude, int steps) {
  Outline profile;
  for (int i = 0; i < steps; ++i) {
    const float angle = Radians(Lerp(latitude, 90, static_cast<float>(i) / steps));
    // The cosine of -90 degrees is not quite zero as a float. An exact zero makes the bottom loop
    // a single point, whose empty triangles AddTriangle can spot.
    profile.push_back(radius * Vec2(latitude == -90 && i == 0 ? 0 : std::cos(angle), std::sin(angle)));
  }
  profile.emplace_back(0, radius);
  return profile;
}

}  // namespace

void MeshBuilder::Prism(std::vector<Loop> loops, float height, const Piece& piece) {
  for (Loop& loop : loops) {
    for (Vec3& point : loop) {
      // Runs from 0 at the bottom to 1 at the top: a taper of 0.5 scales by 0.75 halfway up. A
      // flat shape takes the full taper, as its height cannot be divided by.
      const float rise = height > 0 ? point.y / height + 0.5f : 1;
      const Vec2 moved = Vec2(point.x, point.z) * Lerp(Vec2(1), piece.taper, rise) + piece.lean * rise;
      point = {moved.x, point.y, moved.y};
    }
  }
  // Without a bevel, the cap and side loops coincide and would only make empty bands.
  loops.erase(std::unique(loops.begin(), loops.end()), loops.end());
  Group(piece, [&] {
    Face(loops.back(), piece);
    Skin(loops, piece);
    // Reversed, since the bottom is seen from below.
    Face({loops.front().rbegin(), loops.front().rend()}, piece);
  });
}

void MeshBuilder::Box(Vec3 size, const Piece& piece) {
  const Vec2 half(size.x / 2, size.z / 2);
  // Beyond half the smallest side the cuts would cross: a bevel of 0.5 on a plate 0.4 thick
  // becomes 0.2.
  const float bevel = std::min({piece.bevel, half.x, half.y, size.y / 2});
  Prism(BevelledLoops(CutRectangle(half, bevel), CutRectangle(half - bevel, 0), size.y, bevel), size.y, piece);
}

void MeshBuilder::Wedge(Vec3 size, const Piece& piece) {
  const Vec3 half = size / 2.0f;
  const Outline base = CutRectangle({half.x, half.z}, 0);
  Loop ridge = AtHeight(base, half.y);
  // The top shrinks to a line along the back, so the front wall becomes the slope, and Face drops
  // the top for want of area.
  for (Vec3& point : ridge) point.z = -half.z;
  Prism({AtHeight(base, -half.y), ridge}, size.y, piece);
}

void MeshBuilder::Extrude(std::vector<Vec2> outline, float height, const Piece& piece) {
  const Outline side = Clockwise(std::move(outline));
  Prism(BevelledLoops(side, Inset(side, piece.bevel), height, piece.bevel), height, piece);
}

void MeshBuilder::Cylinder(float radius, float height, const Piece& piece) {
  Extrude(Circle(radius, piece.sides), height, piece);
}

void MeshBuilder::Cone(float radius, float height, const Piece& piece) {
  Prism({AtHeight(Circle(radius, piece.sides), -height / 2), Loop(piece.sides, {0, height / 2, 0})}, height, piece);
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, const Piece& piece) {
  std::vector<Loop> loops;
  for (Vec2 point : profile) loops.push_back(AtHeight(Circle(point.x, piece.sides), point.y));
  Group(piece, [&] { Skin(loops, piece); });
}

void MeshBuilder::Sphere(float radius, const Piece& piece) {
  Lathe(Meridian(radius, -90, std::max(piece.sides / 2, 2)), piece);
}

void MeshBuilder::Dome(float radius, const Piece& piece) {
  Outline profile = Meridian(radius, 0, std::max(piece.sides / 4, 2));
  // Starting on the axis adds a flat floor, which Lathe would otherwise leave open.
  profile.insert(profile.begin(), {0, 0});
  Lathe(profile, piece);
}

void MeshBuilder::Torus(float radius, float tubeRadius, const Piece& piece) {
  constexpr int kTubeSides = 6;
  Outline profile = Circle(tubeRadius, kTubeSides);
  // Flipped, so that the profile climbs the outside and comes down the inside. The first point,
  // repeated, closes the tube.
  for (Vec2& point : profile) point = {radius + point.x, -point.y};
  profile.push_back(profile.front());
  Lathe(profile, piece);
}

void MeshBuilder::Tube(float innerRadius, float outerRadius, float height, const Piece& piece) {
  const float top = height / 2;
  Lathe({{innerRadius, -top}, {outerRadius, -top}, {outerRadius, top}, {innerRadius, top}, {innerRadius, -top}}, piece);
}

void MeshBuilder::Rock(float radius, uint64_t seed, const Piece& piece) {
  constexpr int kSides = 6;
  constexpr float kRoughness = 0.18f;
  constexpr Vec2 kProfile[] = {{0.6f, -0.7f}, {1, -0.2f}, {0.85f, 0.35f}, {0.4f, 0.75f}};
  RandomStream random(seed);
  std::vector<Loop> loops;
  for (Vec2 level : kProfile) {
    Loop& loop = loops.emplace_back(AtHeight(Circle(level.x, kSides), level.y));
    // Wider levels get bigger lumps: at a radius of 2, points shift by 0.36 on the widest level
    // and 0.14 on the top one.
    for (Vec3& point : loop) point = (point + random.OnUnitSphere() * kRoughness * level.x) * radius;
  }
  Prism(std::move(loops), 2 * radius, piece);
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness, Piece piece) {
  piece.at = (from + to) / 2.0f;
  // Turns the box's z axis, which carries the length, along the line. The piece's own `at` and
  // `turn` are replaced.
  piece.turn = EulerAngles(LookRotation(to - from));
  Box({thickness, thickness, Distance(from, to)}, piece);
}

void MeshBuilder::Plane(Vec2 size, const Piece& piece) { Polygon(CutRectangle(size / 2.0f, 0), piece); }

void MeshBuilder::Polygon(std::vector<Vec2> outline, const Piece& piece) {
  Group(piece, [&] { Face(AtHeight(Clockwise(outline), 0), piece); });
}

void MeshBuilder::Ring(float innerRadius, float outerRadius, const Piece& piece) {
  // Both loops have the same height, so their order decides the facing: from the outside in, it is
  // up.
  Lathe({{outerRadius, 0}, {innerRadius, 0}}, piece);
}

}  // namespace brakkon
