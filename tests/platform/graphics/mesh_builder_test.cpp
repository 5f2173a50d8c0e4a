/*
 * Builds solids and judges them by their triangles. Each case draws through a callback that Build
 * runs on a fresh MeshBuilder. One test sums the enclosed volume, the other counts the edges and
 * seams that MeshTopology finds where two boxes overlap.
 */
#include "platform/graphics/mesh_builder.h"

#include <gtest/gtest.h>

#include <tuple>

#include "platform/graphics/mesh_topology.h"

namespace brakkon {
namespace {

using Shapes = std::function<void(MeshBuilder&)>;

Mesh Build(const Shapes& shapes) {
  MeshBuilder builder;
  shapes(builder);
  return builder.Finish();
}

// A hole or a face that is inside out spoils the volume, the more so away from the origin.
TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwards) {
  constexpr Vec3 kAt{3, 4, 5};
  const std::vector<Vec2> corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  // The volumes are those of the faceted shapes, not of round ones: the cylinder of radius 1 and
  // height 2 holds 6 with its flat sides, where a true one holds 6.28.
  const std::tuple<const char*, float, Shapes> cases[] = {
      {"box", 6,
       [&](MeshBuilder& b) {
         b.Box({1, 2, 3}, {.at = kAt, .turn = {10, 20, 30}});
       }},
      {"bevelled", 7.885f,
       [&](MeshBuilder& b) {
         b.Box({2, 2, 2}, {.at = kAt, .bevel = 0.1f});
       }},
      {"pyramid", 9,
       [&](MeshBuilder& b) {
         b.Box({3, 3, 3}, {.at = kAt, .taper = {0, 0}});
       }},
      {"mirrored", 2,
       [&](MeshBuilder& b) {
         b.Box(kOne, {.at = kAt, .scale = {-1, 1, 1}, .mirror = true});
       }},
      {"wedge", 3,
       [&](MeshBuilder& b) {
         b.Wedge({1, 2, 3}, {.at = kAt});
       }},
      {"cylinder", 6, [&](MeshBuilder& b) { b.Cylinder(1, 2, {.at = kAt, .smooth = true}); }},
      {"cone", 2, [&](MeshBuilder& b) { b.Cone(1, 2, {.at = kAt}); }},
      {"tube", 9, [&](MeshBuilder& b) { b.Tube(1, 2, 1, {.at = kAt}); }},
      {"sphere", 4.17f, [&](MeshBuilder& b) { b.Sphere(1, {.at = kAt, .sides = 64}); }},
      {"torus", 3.9f, [&](MeshBuilder& b) { b.Torus(1, 0.5f, {.at = kAt}); }},
      {"concave", 3, [&](MeshBuilder& b) { b.Extrude(corner, 1, {.at = kAt}); }},
  };
  for (const auto& [name, expected, shapes] : cases) {
    const Mesh mesh = Build(shapes);
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const MeshVertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                       &c = mesh.vertices[mesh.indices[i + 2]];
      const Vec3 outwards = glm::cross(b.position - a.position, c.position - a.position);
      // The winding of each triangle must agree with the normal stored in its vertex.
      ASSERT_GT(glm::dot(outwards, a.normal), 0) << name;
      // Signed volume of the tetrahedron between the origin and the triangle; over a closed
      // surface the parts outside the solid cancel out.
      volume += glm::dot(a.position, outwards) / 6;
    }
    EXPECT_NEAR(volume, expected, 0.02f) << name;
  }
}

TEST(MeshTopologyTest, APostSunkIntoASlabHasSeamsInPlaceOfItsBuriedEdges) {
  const Mesh mesh = Build([](MeshBuilder& b) {
    // The slab's top is at y = 0.5 and the post runs from 0 to 2, so the post's four bottom edges
    // are buried and 8 of its 12 remain. Its four sides cross the slab's top in seams of length 1.
    b.Box({4, 1, 4});
    b.Box({1, 2, 1}, {.at = kUp});
  });
  const MeshTopology& topology = MeshTopology::Of(mesh);
  EXPECT_EQ(topology.edges.size(), 12u + 8u);
  ASSERT_EQ(topology.seams.size(), 4u);
  for (const MeshTopology::Seam& seam : topology.seams) {
    EXPECT_NEAR(seam.from.y, 0.5f, 1e-4f);
    EXPECT_NEAR(Distance(seam.from, seam.to), 1, 1e-4f);
  }
}

}  // namespace
}  // namespace brakkon
