#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/desktop/gl_program.h"
#include "platform/desktop/rasters.h"
#include "platform/graphics/geometry_2d.h"

namespace brakkon {

struct QuadVertex {
  // In pixels.
  Vec2 position;
  // In the atlas's texels.
  Vec2 texel;
  // Premultiplied; with no alpha it adds light.
  Texel color;
};

// Collects quads and draws them in order, in one call for each change of clip or shader.
class QuadBatch {
 public:
  // A plain quad skips the texture, which on a software renderer is most of a pixel's cost.
  enum class Shading { Textured, Plain };

  QuadBatch();

  void Begin(glm::ivec2 screenSize);
  void SetClip(const std::optional<Rect>& pixels);
  bool IsVisible(const Rect& pixels) const { return !clip_.Intersection(pixels).IsEmpty(); }

  // The corners go round the quad.
  void Add(const std::array<QuadVertex, 4>& corners, Shading shading = Shading::Textured);
  void Flush(GLuint atlas, int atlasSide);

  // Since Begin.
  int DrawCalls() const { return drawCalls_; }

 private:
  struct Run {
    Shading shading;
    Rect clip;
    int quads = 0;
  };

  void Upload();

  GlProgram textured_;
  GlProgram plain_;
  GlVertexArray layout_;
  GlBuffer vertexBuffer_;
  GlBuffer indexBuffer_;
  size_t indexedQuads_ = 0;
  std::vector<QuadVertex> vertices_;
  std::vector<Run> runs_;
  Vec2 screenSize_;
  Rect clip_;
  int drawCalls_ = 0;
};

}  // namespace brakkon
