#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "platform/core/math.h"

namespace brakkon {

using Rgba8 = glm::u8vec4;

inline Rgba8 ToBytes(Vec4 color) { return Rgba8(glm::ivec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f)); }

// All positions here are in clip space.
struct SolidVertex {
  Vec4 position;
  // On the ground, alpha is how much a shadow shows.
  Rgba8 color;
};

// An end of a line that covers the pixels just outside an edge, each as far as the face reaches into it.
struct EdgeVertex {
  Vec4 position;
  // Premultiplied.
  Rgba8 color;
  // The opacity at a pixel's centre is dot(coverage, (x, y, 1)).
  Vec3 coverage;
};

// One formula gives every soft shape. All zeros is a plain fill.
struct EffectShape {
  // The share of the radius at which it is strongest, and how much of the way from there to the rim it stays so.
  uint8_t ring = 0;
  uint8_t hardness = 0;
  // How far it is pinched into four points, and how white its middle is.
  uint8_t pinch = 0;
  uint8_t core = 0;
};

struct EffectVertex {
  Vec4 position;
  // Premultiplied, so that an alpha of 0 adds light.
  Rgba8 color;
  EffectShape shape;
  // From -1 to 1 across the shape.
  Vec2 place;
};

template <class Vertex>
struct Triangles {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }

  // Joins the last four vertices, which are in the order of a strip.
  void CloseQuad() {
    const auto first = static_cast<uint32_t>(vertices.size() - 4);
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
  }
};

// One picture of the scene, projected and lit, in the order of drawing.
struct SceneGeometry {
  Triangles<SolidVertex> solids;
  // What receives shadows, then the background.
  Triangles<SolidVertex> ground;
  std::vector<EdgeVertex> edges;
  Triangles<EffectVertex> effects;
};

}  // namespace brakkon
