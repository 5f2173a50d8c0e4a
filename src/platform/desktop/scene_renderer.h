#pragma once

#include "platform/desktop/gl_program.h"
#include "platform/graphics/geometry_2d.h"
#include "platform/graphics/scene_batcher.h"

namespace brakkon {

// Draws the scene's batched geometry into the window. It is made for a software rasteriser: the shaders are tiny,
// shadows are a small blurred mask that only the ground reads, and edges are smoothed by thin lines along them
// instead of by multisampling or a pass over the whole picture.
class SceneRenderer {
 public:
  // Needs a current GL context and a running engine.
  SceneRenderer();

  // The pixels in `hidden` are left for something else to cover.
  void Draw(const SceneView& view, const Rect& hidden);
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

  void BeginPicture(const SceneView& view, const Rect& hidden);
  void DrawSolids(const SceneGeometry& geometry);
  void DrawGround(const SceneGeometry& geometry, const ShadowMask& shadows, const SceneView& view);
  void DrawEdges(const SceneGeometry& geometry);
  void DrawEffects(const SceneGeometry& geometry);
  void WarmUp();
  template <class Vertex>
  void DrawTriangles(const Triangles<Vertex>& triangles);

  SceneBatcher batcher_;
  Pass solids_;
  Pass ground_;
  Pass edges_;
  Pass effects_;
  int drawCalls_ = 0;
};

}  // namespace brakkon
