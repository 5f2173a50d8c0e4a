#include "platform/desktop/scene_renderer.h"

#include <malloc.h>

#include <cstddef>
#include <string>

#include "platform/desktop/scene_shaders.h"
#include "platform/graphics/lighting.h"

namespace brakkon {
namespace {

using namespace scene_shaders;

// The heights of the shadow mask before and after its blur. They do not follow the window, so neither does the
// softness of a shadow.
constexpr int kSharpMaskRows = 480;
constexpr int kSoftMaskRows = 240;

// Drivers free their buffers and take them again every frame; handing those pages back and forth costs a millisecond.
void KeepFreedMemory() {
  constexpr int kKeptBytes = 16 << 20;
  constexpr int kLargestKeptBlock = 2 << 20;
  mallopt(M_TRIM_THRESHOLD, kKeptBytes);
  mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
}

std::string WithAtmosphere(std::string_view fragmentSource) { return std::string(kAtmosphere).append(fragmentSource); }

template <class Vertex>
void Attribute(GLuint location, GLint count, GLenum type, size_t offset) {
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
  glBufferData(target, data.size() * sizeof(T), data.data(), GL_STREAM_DRAW);
}

void SetAtmosphere(const GlProgram& program, const SceneView& view) {
  const Atmosphere& air = Engine::Get<Atmosphere>();
  const float fogDepth = std::max(air.fogEnd - air.fogStart, 0.01f);
  glUniform2f(program.Uniform("pixelSize"), 1 / view.pixels.x, 1 / view.pixels.y);
  glUniform3f(program.Uniform("background"), air.background.r, air.background.g, air.background.b);
  glUniform2f(program.Uniform("fog"), 1 / fogDepth, -air.fogStart / fogDepth);
  glUniform1f(program.Uniform("vignette"), air.vignette);
}

glm::ivec2 MaskSize(const SceneView& view, int rows) {
  constexpr float kWidest = 4;
  return {std::ceil(rows * std::min(view.pixels.x / view.pixels.y, kWidest)), rows};
}

}  // namespace

SceneRenderer::Pass::Pass(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : program(name, vertexSource, fragmentSource) {}

void SceneRenderer::Pass::Bind() const {
  program.Use();
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

SceneRenderer::Mask::Mask(glm::ivec2 pixels) : size(pixels) {
  AllocateTexture(texture, GL_R8, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void SceneRenderer::Mask::BeginDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  glClear(GL_COLOR_BUFFER_BIT);
}

SceneRenderer::SceneRenderer()
    : shadows_("shadows", kShadowVertex, kShadowFragment),
      blur_("shadow blur", kBlurVertex, kBlurFragment),
      solids_("solids", kSolidVertex, WithAtmosphere(kSolidFragment)),
      ground_("ground", kSolidVertex, WithAtmosphere(kGroundFragment)),
      edges_("edges", kEdgeVertex, WithAtmosphere(kEdgeFragment)),
      effects_("effects", kEffectVertex, kEffectFragment) {
  KeepFreedMemory();
  shadows_.Bind();
  Attribute<Vec4>(0, 4, GL_FLOAT, 0);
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
    geometry.shadows.vertices.push_back(corner);
    geometry.solids.vertices.push_back({corner});
    geometry.edges.push_back({corner});
    geometry.effects.vertices.push_back({corner});
  }
  geometry.shadows.CloseQuad();
  geometry.solids.CloseQuad();
  geometry.effects.CloseQuad();
  geometry.ground = geometry.solids;
  DrawShadows(geometry, {});
  DrawPicture(geometry, {});
}

void SceneRenderer::Draw(const SceneView& view) {
  drawCalls_ = 0;
  batcher_.BeginWithShadows(view);
  DrawShadows(batcher_.Geometry(), view);
  batcher_.Finish(view);
  DrawPicture(batcher_.Geometry(), view);
}

template <class Vertex>
void SceneRenderer::DrawTriangles(const Triangles<Vertex>& triangles) {
  if (triangles.indices.empty()) return;
  Upload(GL_ARRAY_BUFFER, triangles.vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, triangles.indices);
  glDrawElements(GL_TRIANGLES, triangles.indices.size(), GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
}

void SceneRenderer::DrawShadows(const SceneGeometry& geometry, const SceneView& view) {
  if (!sharpMask_ || sharpMask_->size != MaskSize(view, kSharpMaskRows)) {
    sharpMask_.emplace(MaskSize(view, kSharpMaskRows));
    softMask_.emplace(MaskSize(view, kSoftMaskRows));
  }
  glDisable(GL_BLEND);
  glClearColor(0, 0, 0, 1);
  sharpMask_->BeginDrawing();
  shadows_.Bind();
  DrawTriangles(geometry.shadows);

  softMask_->BeginDrawing();
  blur_.Bind();
  glBindTexture(GL_TEXTURE_2D, sharpMask_->texture);
  glUniform2f(blur_.program.Uniform("reach"), 1.0f / sharpMask_->size.x, 1.0f / sharpMask_->size.y);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls_;
  glFlush();
}

void SceneRenderer::DrawPicture(const SceneGeometry& geometry, const SceneView& view) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, view.pixels.x, view.pixels.y);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);

  solids_.Bind();
  SetAtmosphere(solids_.program, view);
  DrawTriangles(geometry.solids);

  ground_.Bind();
  SetAtmosphere(ground_.program, view);
  const Vec3 tint = view.ShadowTint();
  glUniform3f(ground_.program.Uniform("shadowTint"), tint.r, tint.g, tint.b);
  glBindTexture(GL_TEXTURE_2D, softMask_->texture);
  DrawTriangles(geometry.ground);
  // A software rasteriser's threads fill these pixels while this one hands over the rest.
  glFlush();

  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  edges_.Bind();
  SetAtmosphere(edges_.program, view);
  Upload(GL_ARRAY_BUFFER, geometry.edges);
  glDrawArrays(GL_LINES, 0, geometry.edges.size());
  ++drawCalls_;

  effects_.Bind();
  DrawTriangles(geometry.effects);
  glFlush();

  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace brakkon
