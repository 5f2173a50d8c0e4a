#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/mesh_batcher.h"

namespace brakkon {

// How much shadow lies on the ground at each place of the screen: a small, blurred picture, bottom row first. Its
// triangles are tiny and all of one colour, so filling them here costs a fraction of handing them to a driver.
class ShadowMask {
 public:
  // It does not follow the window, so neither does the softness of a shadow.
  static constexpr int kRows = 240;

  // Touches nothing but its arguments, so it may run on any thread once the meshes have their topology.
  void Draw(std::span<const MeshInstance> casters, const SceneView& view);

  int Columns() const { return columns_; }
  const std::vector<uint8_t>& Shade() const { return shade_; }

 private:
  void AddCaster(const MeshInstance& caster, const SceneView& view);
  void Fill(Vec2 a, Vec2 b, Vec2 c);
  void Blur();

  int columns_ = 0;
  std::vector<uint8_t> shade_;
  // Ones and zeros at twice the size, with a sample more all round for the blur.
  glm::ivec2 sampleSize_{0, 0};
  std::vector<uint8_t> samples_;
  // Of the caster at hand, in samples.
  std::vector<Vec2> corners_;
};

}  // namespace brakkon
