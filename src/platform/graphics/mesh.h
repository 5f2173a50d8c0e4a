#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/color.h"

namespace brakkon {

struct MeshTopology;

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Color color;
  // 1 shows the colour at full brightness in any light.
  float glow = 0;
  // 1 where the material's colour applies, 0 where it does not.
  float tint = 1;
};

// Triangles, clockwise as seen from outside. Made by a MeshBuilder.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  // A sphere around all of it.
  Vec3 center;
  float radius = 0;
  // Worked out when the mesh is first drawn.
  mutable std::shared_ptr<const MeshTopology> topology;
};

}  // namespace brakkon
