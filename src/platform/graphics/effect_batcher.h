#pragma once

#include <span>

#include "platform/graphics/line_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/scene_geometry.h"
#include "platform/graphics/scene_view.h"

namespace brakkon {

// Turns particles and ribbons into soft-edged quads.
class EffectBatcher {
 public:
  EffectBatcher(const SceneView& view, Triangles<EffectVertex>& effects) : view_(view), effects_(effects) {}

  // Of any kind but debris.
  void AddParticle(const Particle& particle, const ParticleOptions& options);
  void AddRibbon(std::span<const Vec3> points, const LineStyle& style);

 private:
  // The point in clip space, with the depth of one that is `lift` nearer, so that a glow is not cut by the floor.
  Vec4 Lifted(Vec3 point, float lift) const;

  const SceneView& view_;
  Triangles<EffectVertex>& effects_;
};

}  // namespace brakkon
