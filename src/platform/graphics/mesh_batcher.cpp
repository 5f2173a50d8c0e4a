#include "platform/graphics/mesh_batcher.h"

namespace brakkon {
namespace {

// Steps are not noticed on an edge shorter than this many pixels, or between faces closer than this in colour.
constexpr float kShortestEdge = 3;
constexpr int kLeastContrast = 18;
// Nor are they in a crowded picture, where the shortest edge that is smoothed grows until the rest fit this budget.
constexpr size_t kEdgeBudget = 3000;
constexpr float kShortestEdgeInACrowd = 20;
constexpr float kShortestEdgeStep = 0.25f;
// An edge is drawn this many pixels' width nearer than it is, to get in front of the faces that it touches.
constexpr float kEdgeLift = 2.5f;

// Gives the vertices of one instance their colours.
class Shader {
 public:
  Shader(const MeshInstance& instance, const SceneView& view) : view_(view), material_(instance.material) {
    const glm::mat3 axes(instance.pose);
    toWorldNormal_ = glm::transpose(glm::inverse(axes));
    const float ratio = std::max(material_.emissionRatio, 0.0f);
    emission_ = Rgb(material_.emissionColor) * (kRestingEmission + ratio * kEmissionGain);
    flash_ = Clamp01(ratio * kWhiteningPerRatio);
  }

  Rgba8 Shade(const MeshVertex& vertex) {
    // The corners of a flat face are alike and come in a row.
    if (!last_ || vertex.normal != last_->normal || vertex.color != last_->color || vertex.glow != last_->glow ||
        vertex.tint != last_->tint) {
      lastColor_ = ToBytes(Compute(vertex));
    }
    last_ = &vertex;
    return lastColor_;
  }

 private:
  static constexpr float kRestingEmission = 0.3f;
  static constexpr float kEmissionGain = 1.5f;
  // Mild, so that a boss under steady fire keeps its colour and does not strobe.
  static constexpr float kWhiteningPerRatio = 0.27f;
  // A flash is whiter towards the sun, so that the shape still reads.
  static constexpr float kFlashRelief = 0.22f;
  // Faces in the shade still differ a little by how far they are turned from the sun.
  static constexpr float kShadeFalloff = 0.2f;
  // Faces turned nearly straight to the sun, which are mostly bevels, catch a gleam.
  static constexpr float kGleamCosine = 0.7f;
  static constexpr float kGleam = 0.22f;
  static constexpr float kLevelCosine = 0.95f;

  Vec4 Compute(const MeshVertex& vertex) const {
    Vec3 color = Rgb(vertex.color) * glm::mix(kOne, Rgb(material_.color), vertex.tint);
    const Vec3 normal = glm::normalize(toWorldNormal_ * vertex.normal + Vec3(0, 1e-12f, 0));
    float flashWhite = 1;
    if (material_.shading == Shading::Lit) {
      const float sun = glm::dot(normal, view_.toSun);
      flashWhite += kFlashRelief * sun;
      const Vec3 light = view_.ambient + (sun > 0 ? view_.sunlight : view_.ambient * kShadeFalloff) * sun;
      const float gleam = normal.y < kLevelCosine ? std::max(sun - kGleamCosine, 0.0f) : 0;
      color = glm::mix(color * light + view_.sunlight * (gleam * kGleam / (1 - kGleamCosine)), color, vertex.glow);
    }
    color = glm::mix(glm::min(color + emission_ * vertex.tint, kOne), Vec3(flashWhite), flash_);
    if (material_.IsSolid()) return {color, material_.receivesShadow ? 1 - vertex.glow : 1};
    const float alpha = Clamp01(vertex.color.a * material_.color.a);
    return {color * alpha, material_.shading == Shading::Alpha ? alpha : 0};
  }

  const SceneView& view_;
  const Material& material_;
  glm::mat3 toWorldNormal_;
  Vec3 emission_;
  float flash_;
  const MeshVertex* last_ = nullptr;
  Rgba8 lastColor_;
};

// One bit for each side of the screen that a point in clip space is beyond.
int SidesBeyond(Vec4 p) { return (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3; }

bool IsOffScreen(const Mesh& mesh, const MeshTopology::Facet& facet, const Vec4* corners) {
  int sides = ~0;
  for (uint32_t index = facet.firstIndex; sides != 0 && index < facet.endIndex; ++index) {
    sides &= SidesBeyond(corners[mesh.topology->cornerOf[mesh.indices[index]]]);
  }
  return sides != 0;
}

int Contrast(Rgba8 a, Rgba8 b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

}  // namespace

void MeshBatcher::Begin() {
  const size_t edges = geometry_.edges.size() / 2;
  if (edges > kEdgeBudget) shortestEdge_ += kShortestEdgeStep * edges / kEdgeBudget;
  if (edges < kEdgeBudget * 3 / 4) shortestEdge_ -= kShortestEdgeStep;
  shortestEdge_ = std::clamp(shortestEdge_, kShortestEdge, kShortestEdgeInACrowd);
  geometry_.edges.clear();
}

void MeshBatcher::Add(const MeshInstance& instance, const SceneView& view) {
  if (instance.material.IsSolid()) {
    AddFaces(instance, view, instance.material.receivesShadow ? geometry_.ground : geometry_.solids);
  } else {
    AddFaces(instance, view, geometry_.effects);
  }
}

template <class Vertex>
void MeshBatcher::AddFaces(const MeshInstance& instance, const SceneView& view, Triangles<Vertex>& triangles) {
  const Mesh& mesh = *instance.mesh;
  const MeshTopology& topology = MeshTopology::Of(mesh);
  const Mat4 toClip = view.viewProjection * instance.pose;
  corners_.clear();
  for (Vec3 corner : topology.corners) corners_.push_back(toClip * Vec4(corner, 1));
  facing_.resize(topology.facets.size());
  added_.assign(mesh.vertices.size(), kUnused);

  const Vec3 eye = glm::inverse(glm::mat3(instance.pose)) * (view.eye - Vec3(instance.pose[3]));
  Shader shader(instance, view);
  for (size_t i = 0; i < topology.facets.size(); ++i) {
    const MeshTopology::Facet& facet = topology.facets[i];
    facing_[i] = glm::dot(facet.normal, eye) - facet.offset;
    if (facing_[i] > 0 && IsOffScreen(mesh, facet, corners_.data())) facing_[i] = 0;
    if (facing_[i] <= 0) continue;
    for (uint32_t index = facet.firstIndex; index < facet.endIndex; ++index) {
      const uint32_t vertex = mesh.indices[index];
      if (added_[vertex] == kUnused) {
        added_[vertex] = triangles.vertices.size();
        triangles.vertices.push_back({corners_[topology.cornerOf[vertex]], shader.Shade(mesh.vertices[vertex])});
      }
      triangles.indices.push_back(added_[vertex]);
    }
  }
  const float width = 2 * instance.radius * view.PixelsPerUnit(std::max(instance.depth, view.nearPlane));
  if (width >= 2 * shortestEdge_) AddEdges(instance, view, triangles.vertices);
}

template <class Vertex>
void MeshBatcher::AddEdges(const MeshInstance& instance, const SceneView& view, const std::vector<Vertex>& vertices) {
  const bool isMirrored = glm::determinant(glm::mat3(instance.pose)) < 0, isSolid = instance.material.IsSolid();
  const auto end = [&](uint32_t vertex) {
    SolidVertex point{vertices[added_[vertex]].position, vertices[added_[vertex]].color};
    if (isSolid) point.color.a = UINT8_MAX;
    return point;
  };
  const MeshTopology& topology = MeshTopology::Of(*instance.mesh);
  for (const MeshTopology::Edge& edge : topology.edges) {
    const bool first = facing_[edge[0].facet] > 0;
    const bool second = edge[1].facet != MeshTopology::kNoFacet && facing_[edge[1].facet] > 0;
    if (!first && !second) continue;
    const MeshTopology::EdgeSide& side = edge[first ? 0 : 1];
    const SolidVertex from = end(side.from);
    if (first && second && (!isSolid || Contrast(from.color, end(edge[1].to).color) < kLeastContrast)) continue;
    AddEdge(from, end(side.to), isMirrored, view);
  }
  if (!isSolid || topology.seams.empty()) return;

  const Mat4 toClip = view.viewProjection * instance.pose;
  const auto colorOf = [&](uint32_t facet) {
    return end(instance.mesh->indices[topology.facets[facet].firstIndex]).color;
  };
  for (MeshTopology::Seam seam : topology.seams) {
    if (facing_[seam.firstFacet] <= 0 || facing_[seam.secondFacet] <= 0) continue;
    // The line lies over the second facet, and would sink into one that is seen edge-on.
    if (facing_[seam.firstFacet] > facing_[seam.secondFacet]) {
      seam = {seam.secondFacet, seam.firstFacet, seam.to, seam.from};
    }
    const Rgba8 color = colorOf(seam.firstFacet);
    if (Contrast(color, colorOf(seam.secondFacet)) < kLeastContrast) continue;
    AddEdge({toClip * Vec4(seam.from, 1), color}, {toClip * Vec4(seam.to, 1), color}, isMirrored, view);
  }
}

void MeshBatcher::AddEdge(SolidVertex from, SolidVertex to, bool isMirrored, const SceneView& view) {
  Vec4 &a = from.position, &b = to.position;
  if (std::min(a.w, b.w) < view.nearPlane) {
    if (std::max(a.w, b.w) <= view.nearPlane) return;
    (a.w < b.w ? a : b) = glm::mix(a, b, (view.nearPlane - a.w) / (b.w - a.w));
  }
  const Vec2 start = view.ToPixels(a), along = view.ToPixels(b) - start;
  const float run = std::max(std::abs(along.x), std::abs(along.y));
  if (run < shortestEdge_) return;

  // A line covers one pixel in each row or column that it crosses, so distances are measured along those.
  const Vec2 outwards = Vec2(-along.y, along.x) / (isMirrored ? -run : run);
  const Vec2 shift = (std::abs(along.x) == run ? Vec2(0, outwards.y) : Vec2(outwards.x, 0)) / view.pixels;
  const Vec3 coverage(-outwards, 1 + glm::dot(outwards, start));
  const float nearer = 1 - kEdgeLift / view.PixelsPerUnit(1);
  for (const SolidVertex& end : {from, to}) {
    const float depth = end.position.w;
    const Vec4 position(Vec2(end.position) + shift * depth, view.BufferDepth(depth * nearer) * depth, depth);
    geometry_.edges.push_back({position, end.color, coverage});
  }
}

}  // namespace brakkon
