#pragma once

#include "platform/core/component.h"
#include "platform/core/listed.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"

namespace brakkon {

// Shows a mesh in its object's pose for as long as it is live: `object.Add<MeshRenderer>(mesh, Material{...})`.
class MeshRenderer : public Component, public Listed<MeshRenderer> {
 public:
  // The mesh comes from SharedMesh.
  explicit MeshRenderer(const Mesh& shape, const Material& look = {}) : Listed(this), mesh(&shape), material(look) {}

  const Mesh* mesh;
  Material material;
};

// A new child of `parent` that shows the mesh.
inline MeshRenderer& AddModel(Object& parent, std::string name, const Mesh& mesh, const Material& material = {},
                              Vec3 localPosition = kZero) {
  return parent.AddChild(std::move(name), localPosition).Add<MeshRenderer>(mesh, material);
}

}  // namespace brakkon
