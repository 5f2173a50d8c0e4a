#pragma once

#include <vector>

#include "platform/core/workers.h"
#include "platform/graphics/effect_batcher.h"
#include "platform/graphics/mesh_batcher.h"
#include "platform/graphics/shadow_mask.h"

namespace brakkon {

// Gathers all that is live and in view into the geometry of one picture. It does so in stages, so that one part can
// be drawn while the next is worked out.
class SceneBatcher {
 public:
  // Finds what is in view, and sets the shadows going on another thread.
  void Begin(const SceneView& view);
  // Replaces the geometry's solids with the next share of them, from near to far. False when there are no more.
  bool NextSolids(const SceneView& view);
  // Completes the ground; the edges are complete with the last solids.
  void AddBackground();
  void AddEffects(const SceneView& view);

  // Waits for them.
  const ShadowMask& Shadows();
  const SceneGeometry& Geometry() const { return geometry_; }

 private:
  struct Visible {
    // Lower is drawn earlier.
    float order;
    uint32_t instance;
  };

  void Consider(MeshInstance instance, const SceneView& view);
  void PrepareOneMesh();
  void ConsiderDebris(const SceneView& view);
  void AddRibbons(EffectBatcher& effects);
  void AddParticles(EffectBatcher& effects);

  SceneGeometry geometry_;
  MeshBatcher meshes_{geometry_};
  ShadowMask shadows_;
  // How many of the visible meshes have been added.
  size_t added_ = 0;
  size_t nextToPrepare_ = 0;
  // These only keep their memory from frame to frame.
  std::vector<MeshInstance> instances_;
  std::vector<Visible> visible_;
  std::vector<Particle> particles_;
  std::vector<Vec3> points_;
  std::vector<MeshInstance> casters_;
  std::future<void> shadowsDrawn_;
  Workers shadowWorker_{1};
};

}  // namespace brakkon
