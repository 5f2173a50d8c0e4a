/*
 * Draws the casters' shadows on the processor, as they fall on the ground seen by the camera. Draw
 * sizes and clears a grid of samples, AddCaster flattens and projects each mesh, Fill marks its
 * triangles, and Blur averages the samples into the final texels.
 */
#include "platform/graphics/shadow_mask.h"

#include <cstring>

namespace brakkon {
namespace {

constexpr float kWidestScreen = 4;
// A texel is the mean of this many samples each way.
constexpr int kBlurSpan = 4;

// The first sample whose middle lies at or past a place.
int SampleAt(float place, int count) { return static_cast<int>(std::clamp(place + 0.5f, 0.0f, 1.0f * count)); }

float Slope(Vec2 from, Vec2 to) { return to.y > from.y ? (to.x - from.x) / (to.y - from.y) : 0; }

}  // namespace

void ShadowMask::Draw(std::span<const MeshInstance> casters, const SceneView& view) {
  columns_ = std::ceil(kRows * std::min(view.pixels.x / view.pixels.y, kWidestScreen));
  // The extra two samples are a border of one on each side. AddCaster puts the left edge of the
  // screen at sample 1 to match.
  sampleSize_ = glm::ivec2(columns_, kRows) * 2 + 2;
  samples_.assign(sampleSize_.x * sampleSize_.y, 0);
  for (const MeshInstance& caster : casters) AddCaster(caster, view);
  Blur();
}

void ShadowMask::AddCaster(const MeshInstance& caster, const SceneView& view) {
  const Mesh& mesh = *caster.mesh;
  const MeshTopology& topology = *mesh.topology;
  const Mat4 toClip = view.viewProjection * view.toGround;
  corners_.clear();
  for (Vec3 corner : topology.corners) {
    Vec4 world = caster.pose * Vec4(corner, 1);
    // A point under the ground would be thrown towards the sun, so it is raised to the surface
    // first.
    world.y = std::max(world.y, 0.0f);
    const Vec4 clip = toClip * world;
    // Ground behind the camera is far off the screen, and stays so at the near plane.
    corners_.push_back((Vec2(clip) / std::max(clip.w, view.nearPlane) + 1.0f) * Vec2(columns_, kRows) + 1.0f);
  }

  // Bringing the sun into the mesh's space spares turning each normal, and the inverse keeps the
  // sign right under uneven scale. It needs a pose that can be inverted, which
  // SceneBatcher::Consider sees to.
  const Vec3 toSun = glm::inverse(glm::mat3(caster.pose)) * view.toSun;
  const auto corner = [&](uint32_t index) { return corners_[topology.cornerOf[mesh.indices[index]]]; };
  for (const MeshTopology::Facet& facet : topology.facets) {
    if (glm::dot(facet.normal, toSun) <= 0) continue;
    for (uint32_t i = facet.firstIndex; i < facet.endIndex; i += 3) Fill(corner(i), corner(i + 1), corner(i + 2));
  }
}

void ShadowMask::Fill(Vec2 a, Vec2 b, Vec2 c) {
  if (a.y > b.y) std::swap(a, b);
  if (b.y > c.y) std::swap(b, c);
  if (a.y > b.y) std::swap(a, b);
  const float longSlope = Slope(a, c), lowSlope = Slope(a, b), highSlope = Slope(b, c);
  // Rows count by their middles, and the end is left out, so triangles that share an edge neither
  // overlap nor leave a gap. From 1.2 to 3.6, rows 1, 2 and 3 are filled.
  for (int row = SampleAt(a.y, sampleSize_.y), end = SampleAt(c.y, sampleSize_.y); row < end; ++row) {
    const float y = row + 0.5f;
    const int one = SampleAt(a.x + (y - a.y) * longSlope, sampleSize_.x);
    const int other = SampleAt(y < b.y ? a.x + (y - a.y) * lowSlope : b.x + (y - b.y) * highSlope, sampleSize_.x);
    // Samples are set, not added up, so overlapping triangles do not darken the shadow.
    std::memset(samples_.data() + row * sampleSize_.x + std::min(one, other), 1, std::abs(one - other));
  }
}

void ShadowMask::Blur() {
  shade_.resize(columns_ * kRows);
  uint8_t* texel = shade_.data();
  const int stride = sampleSize_.x;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < columns_; ++column) {
      // Adds four rows of four bytes as words, and then the bytes of the sum.
      uint32_t sum = 0;
      // Each byte of the sum is at most 4, so none carries into the next. The multiplication
      // gathers the total in the top byte: 16 gives 255, and 8 gives 127.
      for (int line = 0; line < kBlurSpan; ++line) {
        uint32_t word;
        std::memcpy(&word, &samples_[(2 * row + line) * stride + 2 * column], sizeof(word));
        sum += word;
      }
      *texel++ = (sum * 0x01010101u >> 24) * UINT8_MAX / (kBlurSpan * kBlurSpan);
    }
  }
}

}  // namespace brakkon
