/*
 * Works out once per mesh how its triangles connect, and keeps the result on the mesh. Vertices at
 * equal positions become one corner, runs of coplanar triangles become facets, and sides that run
 * between the same corners in opposite directions are paired into edges. Each step reads what the
 * earlier ones left in the topology, so their order in `Of` matters.
 */
#include "platform/graphics/mesh_topology.h"

#include <bit>
#include <unordered_map>
#include <utility>

namespace brakkon {
namespace {

// Normals less than about 0.8 degrees apart count as parallel.
constexpr float kFlatCosine = 0.9999f;
constexpr float kFlatDistance = 1e-4f;

struct PositionHash {
  size_t operator()(Vec3 p) const {
    // Adding zero makes the two zeros, which compare equal, hash alike.
    const auto bits = [](float value) -> size_t { return std::bit_cast<uint32_t>(value + 0.0f); };
    return (bits(p.x) * 1000003 + bits(p.y)) * 1000003 + bits(p.z);
  }
};

void FindCorners(const Mesh& mesh, MeshTopology& topology) {
  std::unordered_map<Vec3, uint32_t, PositionHash> known;
  for (const MeshVertex& vertex : mesh.vertices) {
    const auto [entry, isNew] = known.try_emplace(vertex.position, topology.corners.size());
    if (isNew) topology.corners.push_back(vertex.position);
    topology.cornerOf.push_back(entry->second);
  }
}

// A triangle is compared with the latest facet alone, so coplanar triangles merge only when they
// follow one another in the index list. The facet keeps its first triangle's normal and offset, so
// small deviations do not add up along a run.
void FindFacets(const Mesh& mesh, std::vector<MeshTopology::Facet>& facets) {
  for (uint32_t first = 0; first < mesh.indices.size(); first += 3) {
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[first + i]].position; };
    const Vec3 normal = Normalize(glm::cross(Normalize(corner(1) - corner(0)), Normalize(corner(2) - corner(0))));
    const float offset = glm::dot(normal, corner(0));
    if (!facets.empty() && glm::dot(facets.back().normal, normal) > kFlatCosine &&
        std::abs(glm::dot(facets.back().normal, corner(0)) - facets.back().offset) < kFlatDistance) {
      facets.back().endIndex += 3;
    } else {
      facets.push_back({normal, offset, first, first + 3});
    }
  }
}

void FindEdges(const Mesh& mesh, MeshTopology& topology) {
  // Keyed by corners rather than vertices, so triangles still meet where a position has several
  // vertices.
  const auto key = [&](uint32_t from, uint32_t to) {
    return uint64_t{topology.cornerOf[from]} << 32 | topology.cornerOf[to];
  };
  std::unordered_map<uint64_t, size_t> unpaired;
  for (uint32_t facet = 0; facet < topology.facets.size(); ++facet) {
    for (uint32_t i = topology.facets[facet].firstIndex; i < topology.facets[facet].endIndex; ++i) {
      const MeshTopology::EdgeSide side{facet, mesh.indices[i], mesh.indices[i % 3 == 2 ? i - 2 : i + 1]};
      // Neighbours with the same winding walk their common edge in opposite directions: a side
      // from corner 2 to 5 looks for a waiting one from 5 to 2.
      if (const auto twin = unpaired.find(key(side.to, side.from)); twin != unpaired.end()) {
        topology.edges[twin->second][1] = side;
        // A paired edge is closed, so a third side between the same corners starts a new edge.
        unpaired.erase(twin);
      } else {
        unpaired[key(side.from, side.to)] = topology.edges.size();
        topology.edges.push_back({side, {}});
      }
    }
  }

  // An edge within an evenly coloured plane never shows.
  std::erase_if(topology.edges, [&](const MeshTopology::Edge& edge) {
    if (edge[1].facet == MeshTopology::kNoFacet) return false;
    // The second side runs backwards, so its `to` is at the same corner as the first side's
    // `from`.
    const MeshVertex &one = mesh.vertices[edge[0].from], &other = mesh.vertices[edge[1].to];
    return one.color == other.color && one.glow == other.glow &&
           glm::dot(topology.facets[edge[0].facet].normal, topology.facets[edge[1].facet].normal) > kFlatCosine;
  });
}

}  // namespace

const MeshTopology& MeshTopology::Of(const Mesh& mesh) {
  if (!mesh.topology) {
    MeshTopology topology;
    FindCorners(mesh, topology);
    FindFacets(mesh, topology.facets);
    FindEdges(mesh, topology);
    // Has to come last, since it groups the facets by the edges found above.
    topology.FindSeams(mesh);
    // A copy has no spare capacity.
    mesh.topology = std::make_shared<MeshTopology>(topology);
  }
  return *mesh.topology;
}

}  // namespace brakkon
