/*
 * Draws a scene with OpenGL in four stages: solids, ground, edges and effects. Draw lets the
 * batcher refill one shared geometry step by step, and each stage uploads what it holds at that
 * moment into the buffers of its own pass. The order carries state: BeginPicture sets up opaque
 * drawing with depth, DrawEdges turns on blending and turns off depth writes, and DrawEffects
 * relies on both before it restores the depth writes. The constructor records each pass's vertex
 * layout, then sends one quad through all the stages.
 */
#include "platform/desktop/scene_renderer.h"

#include <cstddef>
#include <string>

#include "platform/desktop/scene_shaders.h"
#include "platform/graphics/lighting.h"

namespace brakkon {
namespace {

using namespace scene_shaders;

std::string WithAtmosphere(std::string_view source) { return std::string(kAtmosphere).append(source); }

template <class Vertex>
void Attribute(GLuint location, GLint count, GLenum type, size_t offset) {
  // The pointer call records the buffer bound to GL_ARRAY_BUFFER in the bound vertex array, so the
  // pass must be bound first. Bytes are normalised, so 255 reaches the shader as 1.0; floats
  // arrive unchanged.
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

template <class Vertex>
void PositionAndColor() {
  Attribute<Vertex>(0, 4, GL_FLOAT, offsetof(Vertex, position));
  Attribute<Vertex>(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

template <class T>
void Upload(GLenum target, const std::vector<T>& data) {
  // Replacing the whole store lets the driver hand out fresh memory instead of waiting for draws
  // that still read the old data.
  glBufferData(target, data.size() * sizeof(T), data.data(), GL_STREAM_DRAW);
}

void SetAtmosphere(const GlProgram& program) {
  // glUniform calls write to the program in use, so this has to come first.
  program.Use();
  const Atmosphere& air = Engine::Get<Atmosphere>();
  // The fog becomes a scale and an offset: from 20 to 60 they are 1/40 and -0.5, so depth 40 gives
  // a haze of 0.5. The lower limit keeps the division finite when start and end coincide.
  const float fogDepth = std::max(air.fogEnd - air.fogStart, 0.01f);
  glUniform3f(program.Uniform("background"), air.background.r, air.background.g, air.background.b);
  glUniform2f(program.Uniform("fog"), 1 / fogDepth, -air.fogStart / fogDepth);
  glUniform1f(program.Uniform("vignette"), air.vignette);
}

// Makes the pixels fail every depth test.
void BlockOut(const Rect& pixels) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(pixels.min.x, pixels.min.y, pixels.Size().x, pixels.Size().y);
  // Depth 0 is the nearest there is, so whatever lies behind the near plane fails GL_LEQUAL. The
  // clear depth must go back to 1 afterwards, because BeginPicture clears the next picture with
  // it.
  glClearDepthf(0);
  glClear(GL_DEPTH_BUFFER_BIT);
  glClearDepthf(1);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

SceneRenderer::Pass::Pass(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : program(name, vertexSource, fragmentSource) {}

void SceneRenderer::Pass::Bind() const {
  program.Use();
  // The element buffer binding is part of the vertex array, so the layout is bound before the
  // indices; the other way round would change another pass's layout. The array buffer is not part
  // of it and is bound here for the uploads.
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

SceneRenderer::SceneRenderer()
    : solids_("solids", WithAtmosphere(kSolidVertex), kSolidFragment),
      ground_("ground", kGroundVertex, WithAtmosphere(kGroundFragment)),
      edges_("edges", WithAtmosphere(kEdgeVertex), kEdgeFragment),
      effects_("effects", kEffectVertex, kEffectFragment) {
  for (const Pass* pass : {&solids_, &ground_}) {
    pass->Bind();
    PositionAndColor<SolidVertex>();
  }
  edges_.Bind();
  PositionAndColor<EdgeVertex>();
  Attribute<EdgeVertex>(2, 3, GL_FLOAT, offsetof(EdgeVertex, coverage));
  effects_.Bind();
  PositionAndColor<EffectVertex>();
  Attribute<EffectVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(EffectVertex, shape));
  Attribute<EffectVertex>(3, 2, GL_FLOAT, offsetof(EffectVertex, place));
  WarmUp();
}

// Drivers finish compiling a shader when it first draws, which had better not be in the middle of a fight.
void SceneRenderer::WarmUp() {
  SceneGeometry geometry;
  for (Vec4 corner : {Vec4(0, 0, 0, 1), Vec4(1, 0, 0, 1), Vec4(0, 1, 0, 1), Vec4(1, 1, 0, 1)}) {
    geometry.solids.vertices.push_back({corner});
    geometry.edges.push_back({corner});
    geometry.effects.vertices.push_back({corner});
  }
  geometry.solids.CloseQuad();
  geometry.effects.CloseQuad();
  // Copied once the quad is closed, because DrawTriangles skips geometry without indices and the
  // ground shader would then not draw.
  geometry.ground = geometry.solids;
  ShadowMask shadows;
  shadows.Draw({}, {});
  // The hidden rectangle is not empty, so BlockOut runs here as well.
  BeginPicture({}, {{0, 0}, {1, 1}});
  DrawSolids(geometry);
  DrawGround(geometry, shadows, {});
  DrawEdges(geometry);
  DrawEffects(geometry);
}

// Each stage ends with a flush, so that a software rasteriser's threads fill its pixels while this one works out the
// next.
void SceneRenderer::Draw(const SceneView& view, const Rect& hidden) {
  // This refers to the batcher's own geometry, which the calls below change, so each batch must be
  // drawn before the next one is asked for.
  const SceneGeometry& geometry = batcher_.Geometry();
  BeginPicture(view, hidden);
  batcher_.Begin(view);
  while (batcher_.NextSolids(view)) DrawSolids(geometry);
  batcher_.AddBackground();
  DrawGround(geometry, batcher_.Shadows(), view);
  DrawEdges(geometry);
  batcher_.AddEffects(view);
  DrawEffects(geometry);
}

template <class Vertex>
void SceneRenderer::DrawTriangles(const Triangles<Vertex>& triangles) {
  if (triangles.indices.empty()) return;
  Upload(GL_ARRAY_BUFFER, triangles.vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, triangles.indices);
  // The null pointer is an offset of zero into the bound index buffer, so the caller must have
  // bound its pass.
  glDrawElements(GL_TRIANGLES, triangles.indices.size(), GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
}

void SceneRenderer::BeginPicture(const SceneView& view, const Rect& hidden) {
  drawCalls_ = 0;
  glViewport(0, 0, view.pixels.x, view.pixels.y);
  // The background covers every pixel that nothing else does.
  glClear(GL_DEPTH_BUFFER_BIT);
  if (!hidden.IsEmpty()) BlockOut(hidden);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  // Letting equal depths pass allows geometry at the far limit to draw over the cleared depth of
  // 1, and lines to draw along surfaces of the same depth.
  glDepthFunc(GL_LEQUAL);
  // The effects pass is left out because its shaders have no atmosphere uniforms.
  for (const Pass* pass : {&solids_, &ground_, &edges_}) SetAtmosphere(pass->program);
}

void SceneRenderer::DrawSolids(const SceneGeometry& geometry) {
  solids_.Bind();
  DrawTriangles(geometry.solids);
  glFlush();
}

void SceneRenderer::DrawGround(const SceneGeometry& geometry, const ShadowMask& shadows, const SceneView& view) {
  // Writing into the last frame's texture would make the driver finish all its drawing first.
  const GlTexture mask;
  AllocateTexture(mask, GL_R8, shadows.Columns(), ShadowMask::kRows);
  // GL expects rows padded to four bytes by default; a mask 30 columns wide would then be read as
  // if its rows were 32 bytes apart.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, shadows.Columns(), ShadowMask::kRows, GL_RED, GL_UNSIGNED_BYTE,
                  shadows.Shade().data());

  ground_.Bind();
  const Vec3 tint = view.ShadowTint();
  glUniform3f(ground_.program.Uniform("shadowTint"), tint.r, tint.g, tint.b);
  glUniform2f(ground_.program.Uniform("pixelSize"), 1 / view.pixels.x, 1 / view.pixels.y);
  DrawTriangles(geometry.ground);
  glFlush();
}

void SceneRenderer::DrawEdges(const SceneGeometry& geometry) {
  // Edges are tested against the depth but leave it alone, so overlapping lines and later effects
  // are not cut off by them. The blend function takes colours that are already multiplied by
  // alpha.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  edges_.Bind();
  Upload(GL_ARRAY_BUFFER, geometry.edges);
  glDrawArrays(GL_LINES, 0, geometry.edges.size());
  ++drawCalls_;
}

void SceneRenderer::DrawEffects(const SceneGeometry& geometry) {
  effects_.Bind();
  DrawTriangles(geometry.effects);
  glFlush();

  // glClear obeys the depth mask, so if this stayed off the next BeginPicture would not clear the
  // depth.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace brakkon
