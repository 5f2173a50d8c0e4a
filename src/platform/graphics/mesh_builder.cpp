/*
 * Turns loops of points into triangles, places them and keeps finished meshes by name. Shapes end
 * in Face or Skin, which append to the one mesh being built. Group and Adjust run a callback and
 * then rework just what it appended, so nested calls take effect from the inside out. Finish
 * measures the mesh and moves it out.
 */
#include "platform/graphics/mesh_builder.h"

#include <map>
#include <numeric>
#include <string>
#include <utility>

#include "platform/core/engine.h"

namespace brakkon {
namespace {

struct MeshLibrary : System {
  std::map<std::string, Mesh, std::less<>> meshes;
};

Vec3 Unit(Vec3 v) { return SquaredLength(v) > 0 ? glm::normalize(v) : kZero; }

// Points out of a clockwise polygon, and is twice as long as its area.
Vec3 AreaNormal(const std::vector<Vec3>& corners) {
  Vec3 sum = kZero;
  for (size_t i = 2; i < corners.size(); ++i) sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return sum;
}

// The place in `left` of a corner that can be cut off without covering another.
size_t FindEar(const std::vector<Vec3>& corners, const std::vector<uint32_t>& left, Vec3 normal) {
  // Positive where a, b and c run clockwise as seen from where `normal` points, so a hollow corner
  // is never an ear.
  const auto turn = [&](uint32_t a, uint32_t b, uint32_t c) {
    return glm::dot(glm::cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
  };
  const size_t count = left.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t a = left[(i + count - 1) % count], b = left[i], c = left[(i + 1) % count];
    const auto isCovered = [&](uint32_t p) {
      return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
    };
    if (turn(a, b, c) > 0 && std::ranges::none_of(left, isCovered)) return i;
  }
  // With no ear found, this still names a corner, so that Face's loop runs to its end.
  return 0;
}

}  // namespace

void MeshBuilder::AddVertex(Vec3 position, Vec3 normal, const Piece& piece) {
  mesh_.vertices.push_back({position, normal, piece.color, piece.glow});
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const Vec3 p = mesh_.vertices[a].position, q = mesh_.vertices[b].position, r = mesh_.vertices[c].position;
  // Where a loop shrinks to a point, half of each quad has no area. Dropping it here lets Skin
  // treat tips and poles like any other band.
  if (p != q && q != r && r != p) mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::Face(Loop corners, const Piece& piece) {
  // Shapes repeat points to keep their loops equally long. The doubles go here, also across the
  // end, and what then has no area, such as the top of a cone, adds nothing.
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
  const Vec3 normal = Unit(AreaNormal(corners));
  if (normal == kZero) return;

  const auto first = static_cast<uint32_t>(mesh_.vertices.size());
  for (Vec3 corner : corners) AddVertex(corner, normal, piece);
  std::vector<uint32_t> left(corners.size());
  std::iota(left.begin(), left.end(), 0);
  for (size_t count = left.size(); count >= 3; --count) {
    const size_t ear = FindEar(corners, left, normal);
    AddTriangle(first + left[(ear + count - 1) % count], first + left[ear], first + left[(ear + 1) % count]);
    left.erase(left.begin() + ear);
  }
}

void MeshBuilder::Skin(const std::vector<Loop>& loops, const Piece& piece) {
  // Loops that meet at a sharper angle than this cosine keep their edge on a smooth shape.
  constexpr float kCrease = 0.72f;
  // Every loop needs as many points as the first, since point i is joined to point i of the next.
  const size_t count = loops.front().size();
  const auto quad = [&](size_t band, size_t i) -> Loop {
    const size_t next = (i + 1) % count;
    return {loops[band][i], loops[band][next], loops[band + 1][next], loops[band + 1][i]};
  };
  const auto bandNormal = [&](size_t band, size_t i) {
    return Unit(AreaNormal(quad(band, i)) + AreaNormal(quad(band, (i + count - 1) % count)));
  };

  for (size_t band = 0; band + 1 < loops.size(); ++band) {
    if (!piece.smooth) {
      for (size_t i = 0; i < count; ++i) Face(quad(band, i), piece);
      continue;
    }
    // Each band has its own lower and upper vertex per side, so that a kept edge can hold two
    // normals in one place.
    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    for (size_t i = 0; i < count; ++i) {
      const Vec3 own = bandNormal(band, i);
      const Vec3 below = band > 0 ? bandNormal(band - 1, i) : own;
      const Vec3 above = band + 2 < loops.size() ? bandNormal(band + 1, i) : own;
      // The 45-degree bevel of a straight cylinder meets the wall at a cosine of about 0.7 and
      // stays crisp; the 30-degree steps of a twelve-sided sphere, at about 0.87, blend.
      AddVertex(loops[band][i], glm::dot(own, below) > kCrease ? Unit(own + below) : own, piece);
      AddVertex(loops[band + 1][i], glm::dot(own, above) > kCrease ? Unit(own + above) : own, piece);
    }
    for (size_t i = 0; i < count; ++i) {
      const uint32_t here = first + 2 * i, next = first + 2 * ((i + 1) % count);
      AddTriangle(here, next, next + 1);
      AddTriangle(here, next + 1, here + 1);
    }
  }
}

void MeshBuilder::Group(const Piece& piece, const std::function<void()>& shapes) {
  std::vector<MeshVertex>& vertices = mesh_.vertices;
  std::vector<uint32_t>& indices = mesh_.indices;
  const size_t firstVertex = vertices.size(), firstIndex = indices.size();
  shapes();
  const size_t endVertex = vertices.size(), endIndex = indices.size();

  const Quat rotation = Euler(piece.turn);
  for (size_t i = firstVertex; i < endVertex; ++i) {
    vertices[i].position = piece.at + rotation * (vertices[i].position * piece.scale);
    // Dividing by the scale keeps a normal square to its stretched surface: (1, 1, 0) under a
    // scale of {2, 1, 1} becomes (0.5, 1, 0), then a unit.
    vertices[i].normal = Unit(rotation * (vertices[i].normal / piece.scale));
  }
  // An odd number of negative scales turns triangles inside out; reversing the whole range turns
  // each one back.
  if (piece.scale.x * piece.scale.y * piece.scale.z < 0) std::reverse(indices.begin() + firstIndex, indices.end());
  if (!piece.mirror) return;

  // The twin is made after placement, so it lies across x = 0 of the space around the group.
  for (size_t i = firstVertex; i < endVertex; ++i) {
    MeshVertex twin = vertices[i];
    twin.position.x = -twin.position.x;
    twin.normal.x = -twin.normal.x;
    vertices.push_back(twin);
  }
  // Backwards, since a mirror turns triangles inside out.
  for (size_t i = endIndex; i > firstIndex; --i) indices.push_back(indices[i - 1] + (endVertex - firstVertex));
}

void MeshBuilder::Around(int count, const std::function<void()>& shapes) {
  for (int i = 0; i < count; ++i) Group({.turn = {0, 360.0f * i / count, 0}}, shapes);
}

void MeshBuilder::Adjust(const std::function<void()>& shapes, const std::function<void(MeshVertex&)>& change) {
  const size_t first = mesh_.vertices.size();
  shapes();
  // `change` sees vertices already placed by their own pieces, but not yet by a surrounding Group.
  std::for_each(mesh_.vertices.begin() + first, mesh_.vertices.end(), change);
}

Mesh MeshBuilder::Finish() {
  if (!mesh_.vertices.empty()) {
    Vec3 low = mesh_.vertices.front().position, high = low;
    for (const MeshVertex& vertex : mesh_.vertices) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
    // Half the box's diagonal reaches every vertex: a cube with sides of 2 gets a radius of 1.73.
    mesh_.center = (low + high) / 2.0f;
    mesh_.radius = Distance(low, high) / 2;
  }
  mesh_.vertices.shrink_to_fit();
  mesh_.indices.shrink_to_fit();
  // A plain return would copy the member. This takes the vertices out of the builder, so use it
  // for one mesh.
  return std::move(mesh_);
}

const Mesh& SharedMesh(std::string_view name, const std::function<void(MeshBuilder&)>& build) {
  auto& meshes = Engine::Get<MeshLibrary>().meshes;
  if (const auto known = meshes.find(name); known != meshes.end()) return known->second;
  MeshBuilder builder;
  build(builder);
  // Entries of a map stay put as others are added, so references handed out earlier remain valid.
  return meshes.emplace(name, builder.Finish()).first->second;
}

}  // namespace brakkon
