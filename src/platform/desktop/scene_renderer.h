#pragma once

#include <optional>

#include "platform/desktop/gl_program.h"
#include "platform/graphics/scene_batcher.h"

namespace brakkon {

// Draws the scene's batched geometry into the window. It is made for a software rasteriser: the shaders are tiny,
// shadows are a small blurred mask that only the ground reads, and edges are smoothed by thin lines along them
// instead of by multisampling or a pass over the whole picture.
class SceneRenderer {
 public:
  // Needs a current GL context and a running engine.
  SceneRenderer();

  void Draw(const SceneView& view);
  // Of the last picture.
  int DrawCalls() const { return drawCalls_; }

 private:
  // One program with the buffers that feed it.
  struct Pass {
    Pass(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    void Bind() const;

    GlProgram program;
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
  };

  struct Mask {
    explicit Mask(glm::ivec2 pixels);
    void BeginDrawing() const;

    glm::ivec2 size;
    GlTexture texture;
    GlFramebuffer framebuffer;
  };

  void DrawShadows(const SceneGeometry& geometry, const SceneView& view);
  void DrawPicture(const SceneGeometry& geometry, const SceneView& view);
  void WarmUp();
  template <class Vertex>
  void DrawTriangles(const Triangles<Vertex>& triangles);

  SceneBatcher batcher_;
  Pass shadows_;
  Pass blur_;
  Pass solids_;
  Pass ground_;
  Pass edges_;
  Pass effects_;
  std::optional<Mask> sharpMask_;
  std::optional<Mask> softMask_;
  int drawCalls_ = 0;
};

}  // namespace brakkon
