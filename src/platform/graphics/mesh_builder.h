#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/graphics/mesh.h"

namespace brakkon {

// Where one shape of a model goes and how it looks. Designated initialisers must keep this order.
struct Piece {
  // The shape's centre.
  Vec3 at = kZero;
  // Euler angles. {90, 0, 0} lays a cylinder or cone along +z, its top forward; {0, 0, 90} makes it a wheel.
  Vec3 turn = kZero;
  Vec3 scale = kOne;
  Color color = kWhite;
  // 1 shows the colour at full brightness in any light: lamps, visors, lava.
  float glow = 0;
  // How far the edges of a box, cylinder or extrusion are cut back.
  float bevel = 0;
  // The size of the top over that of the bottom, in x and z, for a box, cylinder or extrusion.
  Vec2 taper{1, 1};
  // Moves the top of those against the bottom, in x and z.
  Vec2 lean{0, 0};
  // Of a round shape. Few sides make prisms and pyramids; every triangle costs time without a graphics card.
  int sides = 12;
  // Shades a round shape evenly instead of by facets.
  bool smooth = false;
  // Adds a twin on the other side of x = 0.
  bool mirror = false;
};

// Puts a low-poly model together from simple shapes. Each is centred on its piece's `at`, with its axis along y.
//
//   const Mesh& hull = SharedMesh("Hull", [](MeshBuilder& b) {
//     b.Box({1.2f, 0.5f, 1.8f}, {.at = {0, 0.5f, 0}, .bevel = 0.08f, .taper = {0.85f, 0.8f}});
//     b.Cylinder(0.25f, 0.3f, {.at = {0.7f, 0.25f, 0}, .turn = {0, 0, 90}, .color = kRubber, .mirror = true});
//   });
class MeshBuilder {
 public:
  void Box(Vec3 size, const Piece& piece = {});
  // A ramp: full height at the back (-z), none at the front.
  void Wedge(Vec3 size, const Piece& piece = {});
  void Cylinder(float radius, float height, const Piece& piece = {});
  // Its tip is up.
  void Cone(float radius, float height, const Piece& piece = {});
  void Sphere(float radius, const Piece& piece = {});
  // The upper half of a sphere around `at`.
  void Dome(float radius, const Piece& piece = {});
  // Lies flat; `radius` reaches the middle of the tube.
  void Torus(float radius, float tubeRadius, const Piece& piece = {});
  // A washer or pipe.
  void Tube(float innerRadius, float outerRadius, float height, const Piece& piece = {});
  // Spins an outline of (radius, y) points, listed from the bottom up, about the y axis.
  void Lathe(const std::vector<Vec2>& profile, const Piece& piece = {});
  // Gives height to an outline of (x, z) points, in either direction, which may be concave: stars, blades, wings.
  void Extrude(std::vector<Vec2> outline, float height, const Piece& piece = {});
  // A lumpy boulder; the same seed gives the same one.
  void Rock(float radius, uint64_t seed, const Piece& piece = {});
  // A square bar between two points.
  void Beam(Vec3 from, Vec3 to, float thickness, Piece piece = {});

  // These have no height and are seen from above only.
  void Plane(Vec2 size, const Piece& piece = {});
  void Polygon(std::vector<Vec2> outline, const Piece& piece = {});
  void Disc(float radius, const Piece& piece = {}) { Ring(0, radius, piece); }
  void Ring(float innerRadius, float outerRadius, const Piece& piece = {});

  // Places all that `shapes` adds as one, by the piece's `at`, `turn`, `scale` and `mirror`.
  void Group(const Piece& piece, const std::function<void()>& shapes);
  // Adds `shapes` that many times, evenly turned about the y axis.
  void Around(int count, const std::function<void()>& shapes);
  // Changes the vertices that `shapes` adds, for gradients and fading edges.
  void Adjust(const std::function<void()>& shapes, const std::function<void(MeshVertex&)>& change);

  Mesh Finish();

 private:
  using Loop = std::vector<Vec3>;

  // Joins each loop to the next. Loops run clockwise as seen from above, and from the bottom up.
  void Skin(const std::vector<Loop>& loops, const Piece& piece);
  // Adds a flat face whose corners run clockwise as seen from outside.
  void Face(Loop corners, const Piece& piece);
  void Prism(std::vector<Loop> loops, float height, const Piece& piece);
  void AddVertex(Vec3 position, Vec3 normal, const Piece& piece);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

  Mesh mesh_;
};

// The running game's mesh of that name, built on first use and kept until the engine ends. Put what moves together
// into one mesh, and whatever `build` depends on into the name.
const Mesh& SharedMesh(std::string_view name, const std::function<void(MeshBuilder&)>& build);

}  // namespace brakkon
