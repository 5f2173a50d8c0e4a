/*
 * Finds the lines where the separate shapes of one mesh sink into each other, and removes edges
 * hidden inside another shape. Facets joined by edges form a shape, and shapes with overlapping
 * bounds are tested facet against facet. The lists of overlapping shapes must be complete before
 * any seam is added, because the test for buried lines reads them. They hold pointers into the
 * vector of shapes, which therefore must not grow once they are filled.
 */
#include <limits>
#include <numeric>

#include "platform/graphics/mesh_topology.h"

namespace brakkon {
namespace {

constexpr float kTolerance = 1e-3f;
constexpr float kFar = std::numeric_limits<float>::max();

// Starts inside out, so the first point included sets both ends.
struct Bounds {
  Vec3 low{kFar};
  Vec3 high{-kFar};

  void Include(Vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }

  // Shapes that merely touch do not overlap: with 0 to 1 and 1 to 2 on one axis, 1 + 0.001 is not
  // below 1. A flat facet or a single point still overlaps a box that it lies well inside.
  bool Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThan(low + kTolerance, other.high)) &&
           glm::all(glm::lessThan(other.low + kTolerance, high));
  }
};

// The facets that hang together: one box or cylinder of a model.
struct Shape {
  std::vector<uint32_t> facets;
  Bounds bounds;
  std::vector<const Shape*> overlapping;
};

// A stretch of a line, as distances along it.
struct Stretch {
  // The initial start lies beyond the end, which marks an empty stretch that AddSeam turns away.
  float start = kFar;
  float end = -kFar;
  Vec3 startPoint;
};

class SeamFinder {
 public:
  SeamFinder(const Mesh& mesh, MeshTopology& topology) : mesh_(mesh), topology_(topology) { FindShapes(); }

  void Run() {
    for (auto one = shapes_.begin(); one != shapes_.end(); ++one) {
      for (auto other = one + 1; other != shapes_.end(); ++other) {
        if (!one->bounds.Overlaps(other->bounds)) continue;
        one->overlapping.push_back(&*other);
        other->overlapping.push_back(&*one);
      }
    }
    for (const Shape& one : shapes_) {
      for (const Shape* other : one.overlapping) {
        // Both shapes list each other, so comparing their places in the vector takes the pair
        // once.
        if (other > &one) AddSeams(one, *other);
      }
    }
    std::erase_if(topology_.edges, [&](const MeshTopology::Edge& edge) {
      return IsBuried(mesh_.vertices[edge[0].from].position, mesh_.vertices[edge[0].to].position, edge[0].facet);
    });
  }

 private:
  Vec3 Position(uint32_t index) const { return mesh_.vertices[mesh_.indices[index]].position; }

  void FindShapes() {
    std::vector<uint32_t> parent(topology_.facets.size());
    std::iota(parent.begin(), parent.end(), 0);
    // Shortens the chain on the way up by pointing facets at their grandparents.
    const auto root = [&](uint32_t facet) {
      while (parent[facet] != facet) facet = parent[facet] = parent[parent[facet]];
      return facet;
    };
    for (const MeshTopology::Edge& edge : topology_.edges) {
      if (edge[1].facet == MeshTopology::kNoFacet) continue;
      const uint32_t one = root(edge[0].facet), other = root(edge[1].facet);
      // The lower facet becomes the root, so a shape's root is its first facet. The loop below
      // relies on this: it meets the root, and creates the shape, before it reaches the other
      // members.
      parent[std::max(one, other)] = std::min(one, other);
    }

    for (uint32_t facet = 0; facet < parent.size(); ++facet) {
      shapeOf_.push_back(root(facet) == facet ? shapes_.size() : shapeOf_[root(facet)]);
      Shape& shape = root(facet) == facet ? shapes_.emplace_back() : shapes_[shapeOf_.back()];
      shape.facets.push_back(facet);
      Bounds& bounds = facetBounds_.emplace_back();
      for (uint32_t i = topology_.facets[facet].firstIndex; i < topology_.facets[facet].endIndex; ++i) {
        bounds.Include(Position(i));
        shape.bounds.Include(Position(i));
      }
    }
  }

  // Whether a line on the facet lies inside another shape. It may miss that in a concave one.
  bool IsBuried(Vec3 from, Vec3 to, uint32_t facet) const {
    // A point is inside when it lies behind the planes of all the shape's facets by more than the
    // tolerance, so a point on the surface is not buried.
    const auto holds = [&](const Shape& shape, Vec3 point) {
      return shape.bounds.Overlaps({point, point}) && std::ranges::all_of(shape.facets, [&](uint32_t wall) {
               return glm::dot(topology_.facets[wall].normal, point) < topology_.facets[wall].offset - kTolerance;
             });
    };
    // One shape must hold both ends. If it is convex, it then holds the whole line between them.
    return std::ranges::any_of(shapes_[shapeOf_[facet]].overlapping,
                               [&](const Shape* shape) { return holds(*shape, from) && holds(*shape, to); });
  }

  // Where a plane cuts through a facet, which is taken to be convex.
  Stretch Cut(const MeshTopology::Facet& facet, const MeshTopology::Facet& plane, Vec3 along) const {
    Stretch cut;
    for (uint32_t i = facet.firstIndex; i < facet.endIndex; ++i) {
      const Vec3 a = Position(i), b = Position(i % 3 == 2 ? i - 2 : i + 1);
      const float heightA = glm::dot(plane.normal, a) - plane.offset,
                  heightB = glm::dot(plane.normal, b) - plane.offset;
      // Counts a side only if it passes from clearly above the plane to clearly below it, or back.
      // Touching the plane is not a cut, and the division below cannot be by zero.
      if ((heightA > kTolerance) == (heightB > kTolerance) || std::min(heightA, heightB) > -kTolerance) continue;
      // Heights of 0.3 and -0.1 give 0.3 / 0.4, a point three quarters of the way from a to b.
      const Vec3 point = glm::mix(a, b, heightA / (heightA - heightB));
      const float distance = glm::dot(point, along);
      if (distance < cut.start) cut = {distance, cut.end, point};
      // Runs for the first point too, which is both start and end. Diagonals between the facet's
      // triangles add points in between, which change neither.
      cut.end = std::max(cut.end, distance);
    }
    return cut;
  }

  void AddSeams(const Shape& one, const Shape& other) {
    for (uint32_t first : one.facets) {
      if (!facetBounds_[first].Overlaps(other.bounds)) continue;
      for (uint32_t second : other.facets) {
        if (facetBounds_[first].Overlaps(facetBounds_[second])) AddSeam(first, second);
      }
    }
  }

  void AddSeam(uint32_t first, uint32_t second) {
    const MeshTopology::Facet &a = topology_.facets[first], &b = topology_.facets[second];
    // This line lies in both planes, and swapping the normals would reverse it. Parallel planes
    // yield no seam, as no side of one facet crosses the other plane.
    const Vec3 along = Normalize(glm::cross(b.normal, a.normal));
    const Stretch inA = Cut(a, b, along), inB = Cut(b, a, along);
    // The seam is what the two cuts share: 0 to 2 in one and 0.5 to 3 in the other leave 0.5 to 2.
    const Stretch& later = inA.start > inB.start ? inA : inB;
    const float end = std::min(inA.end, inB.end);
    if (end <= later.start + kTolerance) return;
    const Vec3 from = later.startPoint, to = from + along * (end - later.start);
    // The line lies on the surface of both facets, but a third shape may still cover it.
    if (!IsBuried(from, to, first)) topology_.seams.push_back({first, second, from, to});
  }

  const Mesh& mesh_;
  MeshTopology& topology_;
  std::vector<Shape> shapes_;
  // For each facet.
  std::vector<uint32_t> shapeOf_;
  std::vector<Bounds> facetBounds_;
};

}  // namespace

void MeshTopology::FindSeams(const Mesh& mesh) { SeamFinder(mesh, *this).Run(); }

}  // namespace brakkon
