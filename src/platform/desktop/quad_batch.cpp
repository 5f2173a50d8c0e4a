#include "platform/desktop/quad_batch.h"

#include <cstddef>

namespace brakkon {
namespace {

constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec3 scales;
out vec2 uv;
out vec4 tint;
void main() {
  gl_Position = vec4(position * scales.xy - 1.0, 0.0, 1.0);
  uv = texel * scales.z;
  tint = color;
})";

constexpr std::string_view kTexturedShader = R"(
uniform highp sampler2D atlas;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() { result = texture(atlas, uv) * tint; })";

constexpr std::string_view kPlainShader = R"(
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

void DescribeAttribute(GLuint location, int size, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(QuadVertex), reinterpret_cast<void*>(offset));
}

}  // namespace

QuadBatch::QuadBatch()
    : textured_("textured quad", kVertexShader, kTexturedShader), plain_("plain quad", kVertexShader, kPlainShader) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(QuadVertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(QuadVertex, texel));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color));
  glBindVertexArray(0);
}

void QuadBatch::Begin(glm::ivec2 screenSize) {
  screenSize_ = screenSize;
  vertices_.clear();
  runs_.clear();
  drawCalls_ = 0;
  SetClip(std::nullopt);
}

void QuadBatch::SetClip(const std::optional<Rect>& pixels) {
  clip_ = {{0, 0}, screenSize_};
  if (pixels) clip_ = clip_.Intersection({glm::round(pixels->min), glm::round(pixels->max)});
}

void QuadBatch::Add(const std::array<QuadVertex, 4>& corners, Shading shading) {
  if (clip_.IsEmpty()) return;
  if (runs_.empty() || runs_.back().shading != shading || runs_.back().clip != clip_) runs_.push_back({shading, clip_});
  ++runs_.back().quads;
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void QuadBatch::Upload() {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(QuadVertex), vertices_.data(), GL_STREAM_DRAW);
  const size_t quads = vertices_.size() / 4;
  if (quads <= indexedQuads_) return;

  indexedQuads_ = 2 * quads;
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < indexedQuads_; ++quad) {
    for (const GLuint corner : kQuadIndices) indices.push_back(4 * quad + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void QuadBatch::Flush(GLuint atlas, int atlasSide) {
  if (runs_.empty()) return;
  Upload();
  glViewport(0, 0, screenSize_.x, screenSize_.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas);
  for (const GlProgram* program : {&textured_, &plain_}) {
    program->Use();
    glUniform3f(program->Uniform("scales"), 2 / screenSize_.x, 2 / screenSize_.y, 1.0f / atlasSide);
  }

  size_t firstIndex = 0;
  for (const Run& run : runs_) {
    (run.shading == Shading::Textured ? textured_ : plain_).Use();
    glScissor(run.clip.min.x, run.clip.min.y, run.clip.Size().x, run.clip.Size().y);
    const size_t count = run.quads * kQuadIndices.size();
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(firstIndex * sizeof(GLuint)));
    firstIndex += count;
  }
  drawCalls_ += runs_.size();
  vertices_.clear();
  runs_.clear();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace brakkon
