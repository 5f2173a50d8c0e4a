/*
 * Models the pieces that several bosses share, all by adding to the caller's MeshBuilder. OnFace
 * and OnFront only set up a frame in which the caller draws, the outlines are plain data for
 * Emblem, and the rest draw finished parts.
 */
#include "scenes/bosses/boss_shapes.h"

#include <utility>

namespace brakkon::boss_shapes {
namespace {

// Shared by the hoods and the eyes, which are separate meshes and must line up.
constexpr Piece kEyePlace{.at = {0.25f, 0.97f, 0.44f}, .turn = {0, -14, 0}, .mirror = true};

}  // namespace

void OnFace(MeshBuilder& b, const std::function<void()>& shapes) {
  b.Group({.at = {0, 0.5f, -0.5f}, .turn = {-90, 0, 0}}, shapes);
}

void OnFront(MeshBuilder& b, const std::function<void()>& shapes) {
  b.Group({.turn = {0, 180, 0}}, [&] { OnFace(b, shapes); });
}

void Emblem(MeshBuilder& b, std::vector<Vec2> outline, Piece piece) {
  // Overrides the caller's glow, and the height too: a mark scaled by Vec3(0.2f) would otherwise
  // be 0.008 thick instead of 0.04.
  piece.glow = 0.55f;
  piece.scale.y = 1;
  b.Extrude(std::move(outline), 0.04f, piece);
}

std::vector<Vec2> Arrow() {
  return {{0, 0.5f},       {0.5f, -0.05f},   {0.17f, -0.05f}, {0.17f, -0.5f},
          {-0.17f, -0.5f}, {-0.17f, -0.05f}, {-0.5f, -0.05f}};
}

std::vector<Vec2> Chevron() {
  return {{0, 0.4f}, {0.5f, -0.1f}, {0.5f, -0.4f}, {0, 0.08f}, {-0.5f, -0.4f}, {-0.5f, -0.1f}};
}

std::vector<Vec2> Tooth() { return {{0, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}; }

// Needs at least two points, and neighbours that differ, since each span gives a direction. Of
// `piece` only the colour, glow and mirror count.
void Horn(MeshBuilder& b, std::initializer_list<Vec3> path, float radius, Piece piece) {
  const Vec3* points = path.begin();
  const int joints = static_cast<int>(path.size()) - 1;
  b.Group({.mirror = piece.mirror}, [&] {
    for (int i = 0; i < joints; ++i) {
      const Vec3 span = points[i + 1] - points[i];
      // The square root keeps the horn thick until near its tip: with three joints and radius 0.09
      // it goes 0.09, 0.073, 0.052, 0.
      const float base = radius * std::sqrt(1 - static_cast<float>(i) / joints);
      const float top = radius * std::sqrt(1 - static_cast<float>(i + 1) / joints);
      // Each joint starts inside the last, so that no gap opens at a bend.
      b.Group({.at = points[i], .turn = EulerAngles(LookRotation(span))}, [&] {
        // The profile runs along y; the turn lays it along z, where the group points.
        b.Lathe({{0, -base}, {base, 0}, {top, Length(span)}},
                {.turn = {90, 0, 0}, .color = piece.color, .glow = piece.glow, .sides = 6});
      });
    }
  });
}

void Skirt(MeshBuilder& b) {
  b.Box({1.06f, 0.13f, 1.06f}, {.at = {0, 0.065f, 0}, .color = kIron, .bevel = 0.04f});
  b.Around(4, [&] {
    for (float x : {-0.34f, 0.0f, 0.34f}) b.Box(Vec3(0.05f), {.at = {x, 0.07f, 0.52f}, .color = kSteel});
  });
}

void EyeHoods(MeshBuilder& b, Color color) {
  b.Group(kEyePlace, [&] {
    b.Box({0.34f, 0.14f, 0.2f}, {.color = kInk, .bevel = 0.04f});
    b.Box({0.4f, 0.07f, 0.1f}, {.at = {0, 0.12f, -0.09f}, .turn = {0, 0, 14}, .color = color, .bevel = 0.02f});
  });
}

void HoodedEyes(MeshBuilder& b, Color color) {
  b.Group(kEyePlace, [&] {
    b.Box({0.25f, 0.12f, 0.14f}, {.at = {0, 0.03f, 0.045f}, .color = color, .glow = 1, .bevel = 0.035f});
    b.Box({0.05f, 0.12f, 0.12f}, {.at = {-0.02f, 0.04f, 0.065f}, .color = kInk, .bevel = 0.015f});
  });
}

}  // namespace brakkon::boss_shapes
