#pragma once

#include <array>
#include <vector>

#include "platform/graphics/mesh.h"

namespace brakkon {

// How a mesh's triangles hang together, so that a frame can skip hidden faces and find the edges that show.
struct MeshTopology {
  static constexpr uint32_t kNoFacet = UINT32_MAX;

  // A run of triangles in one plane.
  struct Facet {
    Vec3 normal;
    float offset;
    uint32_t firstIndex;
    uint32_t endIndex;
  };

  // One facet's side of an edge, running clockwise around it from vertex to vertex.
  struct EdgeSide {
    uint32_t facet = kNoFacet;
    uint32_t from = 0;
    uint32_t to = 0;
  };

  // The second side has no facet at the rim of an open shape.
  using Edge = std::array<EdgeSide, 2>;

  // Where one shape sinks into another. It runs clockwise around what shows of the first facet.
  struct Seam {
    uint32_t firstFacet;
    uint32_t secondFacet;
    Vec3 from;
    Vec3 to;
  };

  static const MeshTopology& Of(const Mesh& mesh);

  // The distinct positions, and which of them each vertex is at.
  std::vector<Vec3> corners;
  std::vector<uint32_t> cornerOf;
  std::vector<Facet> facets;
  std::vector<Edge> edges;
  std::vector<Seam> seams;

 private:
  // Also drops the edges that are buried in another shape.
  void FindSeams(const Mesh& mesh);
};

}  // namespace brakkon
