#pragma once

#include <vector>

#include "platform/graphics/effect_batcher.h"
#include "platform/graphics/mesh_batcher.h"

namespace brakkon {

// Gathers all that is live and in view into the geometry of one picture. The shadows come first and on their own,
// so that they can be drawn while the rest is gathered.
class SceneBatcher {
 public:
  void BeginWithShadows(const SceneView& view);
  void Finish(const SceneView& view);

  const SceneGeometry& Geometry() const { return geometry_; }

 private:
  struct Visible {
    // Lower is drawn earlier.
    float order;
    uint32_t instance;
  };

  void Consider(const MeshInstance& instance, const SceneView& view);
  void ConsiderDebris(const SceneView& view);
  void AddBackground();
  void AddRibbons(EffectBatcher& effects);
  void AddParticles(EffectBatcher& effects);

  SceneGeometry geometry_;
  MeshBatcher meshes_{geometry_};
  // These only keep their memory from frame to frame.
  std::vector<MeshInstance> instances_;
  std::vector<Visible> visible_;
  std::vector<Particle> particles_;
  std::vector<Vec3> points_;
};

}  // namespace brakkon
