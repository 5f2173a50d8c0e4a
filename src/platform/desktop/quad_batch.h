#pragma once

#include <array>
#include <optional>
#include <span>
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

// The corners go round the quad.
using Quad = std::array<QuadVertex, 4>;

// Collects quads and draws them in order, in one call for each change of clip or shader. What lies under a large
// opaque quad is cut away, since every covered pixel costs a software renderer time.
class QuadBatch {
 public:
  // A plain quad skips the texture, which on a software renderer is most of a pixel's cost.
  enum class Shading { Textured, Plain };

  QuadBatch();

  void Begin(glm::ivec2 screenSize);
  void SetClip(const std::optional<Rect>& pixels);
  bool IsVisible(const Rect& pixels) const { return !clip_.Intersection(pixels).IsEmpty(); }

  void Add(const Quad& corners, Shading shading = Shading::Textured);
  void Flush(GLuint atlas, int atlasSide);

  // The largest rectangle of pixels that the waiting quads hide completely; it may be empty.
  Rect LargestCover() const;

  // Since Begin.
  int DrawCalls() const { return drawCalls_; }

 private:
  struct Run {
    Shading shading;
    Rect clip;
    int quads = 0;
  };

  struct Cover {
    Rect pixels;
    // Its place among the quads.
    size_t quad;
  };

  void CutAwayHidden();
  void KeepUncovered(const Quad& quad, std::span<const Cover> covers);
  void Upload();

  GlProgram textured_;
  GlProgram plain_;
  GlVertexArray layout_;
  GlBuffer vertexBuffer_;
  GlBuffer indexBuffer_;
  size_t indexedQuads_ = 0;
  std::vector<Quad> quads_;
  std::vector<Cover> covers_;
  // What is left of the quads after the cutting.
  std::vector<Quad> shown_;
  std::vector<Run> runs_;
  Vec2 screenSize_;
  Rect clip_;
  int drawCalls_ = 0;
};

}  // namespace brakkon
