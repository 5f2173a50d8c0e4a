#pragma once

#include <vector>

#include "platform/graphics/material.h"
#include "platform/graphics/mesh_topology.h"
#include "platform/graphics/scene_geometry.h"
#include "platform/graphics/scene_view.h"

namespace brakkon {

struct MeshInstance {
  const Mesh* mesh;
  Mat4 pose;
  Material material;
  // Of the sphere around it, in the world.
  float radius = 0;
  float depth = 0;
};

// Projects and lights meshes into a picture's geometry. The models are so small that this costs less than leaving
// it to a software rasteriser, which then never meets a hidden face, and any number of them is one draw call.
class MeshBatcher {
 public:
  explicit MeshBatcher(SceneGeometry& geometry) : geometry_(geometry) {}

  // Starts a picture's edges afresh.
  void Begin();
  void Add(const MeshInstance& instance, const SceneView& view);

 private:
  static constexpr uint32_t kUnused = UINT32_MAX;

  template <class Vertex>
  void AddFaces(const MeshInstance& instance, const SceneView& view, Triangles<Vertex>& triangles);
  template <class Vertex>
  void AddEdges(const MeshInstance& instance, const SceneView& view, const std::vector<Vertex>& vertices);
  void AddEdge(SolidVertex from, SolidVertex to, bool isMirrored, const SceneView& view);

  SceneGeometry& geometry_;
  // In pixels.
  float shortestEdge_ = 0;
  // Of the mesh at hand: its projected corners, how far the camera is in front of each facet that shows, and where
  // its vertices went.
  std::vector<Vec4> corners_;
  std::vector<float> facing_;
  std::vector<uint32_t> added_;
};

}  // namespace brakkon
