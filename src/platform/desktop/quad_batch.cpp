/*
 * Gathers a frame's quads on the CPU and draws them with as few GL calls as their order allows.
 * Add records each quad, extends or starts a run of equal shading and clip, and notes opaque
 * rectangles as covers. Flush cuts away what later covers hide, uploads the remainder and draws
 * one call per run. Begin must come first, as it sets the screen size that clips and shader scales
 * depend on.
 */
#include "platform/desktop/quad_batch.h"

#include <cstddef>

namespace brakkon {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
// In pixels: hiding less than this does not pay for the extra quads.
constexpr float kLeastCut = 24 * 24;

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
  // Bytes are normalised, so a colour of 255 reaches the shader as 1. The call also ties the
  // attribute to the array buffer bound at this moment.
  glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(QuadVertex), reinterpret_cast<void*>(offset));
}

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

Rect BoundsOf(const Quad& quad) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const QuadVertex& corner : quad) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  return bounds;
}

// Whether it is an unturned rectangle that starts at its bottom left corner.
bool IsUpright(const Quad& quad) {
  const Vec2 low = quad[0].position, high = quad[2].position;
  return low.x < high.x && low.y < high.y && quad[1].position == Vec2(high.x, low.y) &&
         quad[3].position == Vec2(low.x, high.y);
}

// Gives the quad's texels and colours at the corners of a smaller rectangle inside it. A quarter
// of the way between texels 10 and 50 lies 20. The quad must be upright, because the shares are
// divided by its width and height.
Quad PartOf(const Quad& upright, const Rect& part) {
  const auto at = [&](Vec2 position) {
    const Vec2 share = (position - upright[0].position) / (upright[2].position - upright[0].position);
    const auto blend = [&](auto of) {
      return glm::mix(glm::mix(of(0), of(1), share.x), glm::mix(of(3), of(2), share.x), share.y);
    };
    return QuadVertex{position, blend([&](int i) { return upright[i].texel; }),
                      blend([&](int i) { return Vec4(upright[i].color); }) + 0.5f};
  };
  return {at(part.min), at({part.max.x, part.min.y}), at(part.max), at({part.min.x, part.max.y})};
}

}  // namespace

QuadBatch::QuadBatch()
    : textured_("textured quad", kVertexShader, kTexturedShader), plain_("plain quad", kVertexShader, kPlainShader) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The index buffer binding belongs to the vertex array, so it must be made while the array is
  // bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(QuadVertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(QuadVertex, texel));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color));
  glBindVertexArray(0);
}

void QuadBatch::Begin(glm::ivec2 screenSize) {
  screenSize_ = screenSize;
  quads_.clear();
  covers_.clear();
  runs_.clear();
  drawCalls_ = 0;
  SetClip(std::nullopt);
}

void QuadBatch::SetClip(const std::optional<Rect>& pixels) {
  clip_ = {{0, 0}, screenSize_};
  // Whole pixels are what glScissor takes, and the intersection keeps the clip on the screen.
  if (pixels) clip_ = clip_.Intersection({glm::round(pixels->min), glm::round(pixels->max)});
}

void QuadBatch::Add(const Quad& corners, Shading shading) {
  if (clip_.IsEmpty()) return;
  if (runs_.empty() || runs_.back().shading != shading || runs_.back().clip != clip_) runs_.push_back({shading, clip_});
  ++runs_.back().quads;
  const auto isOpaque = [](const QuadVertex& corner) { return corner.color.a == UINT8_MAX; };
  if (shading == Shading::Plain && IsUpright(corners) && std::ranges::all_of(corners, isOpaque)) {
    // Rounded inwards, from 10.3 to 11 and from 50.7 to 50, so that a partly covered pixel does
    // not count as hidden.
    const Rect wholePixels{glm::ceil(corners[0].position), glm::floor(corners[2].position)};
    // The quad is not stored yet, so the current size is the index it will get.
    covers_.push_back({clip_.Intersection(wholePixels), quads_.size()});
  }
  quads_.push_back(corners);
}

Rect QuadBatch::LargestCover() const {
  const auto largest = std::ranges::max_element(covers_, {}, [](const Cover& cover) { return Area(cover.pixels); });
  return largest == covers_.end() ? Rect{} : largest->pixels;
}

void QuadBatch::CutAwayHidden() {
  shown_.clear();
  std::span<const Cover> above = covers_;
  size_t next = 0;
  for (Run& run : runs_) {
    const size_t shownBefore = shown_.size();
    for (const size_t end = next + run.quads; next < end; ++next) {
      // Covers are in the order of their quads. Dropping one as its own quad comes up keeps it
      // from hiding itself or anything painted after it.
      if (!above.empty() && above.front().quad == next) above = above.subspan(1);
      KeepUncovered(quads_[next], above);
    }
    // The count can shrink, or grow where quads were split, and Flush finds each run's indices by
    // it.
    run.quads = shown_.size() - shownBefore;
  }
  std::erase_if(runs_, [](const Run& run) { return run.quads == 0; });
}

void QuadBatch::KeepUncovered(const Quad& quad, std::span<const Cover> covers) {
  const Rect whole = BoundsOf(quad);
  for (size_t i = 0; i < covers.size(); ++i) {
    const Rect hidden = whole.Intersection(covers[i].pixels);
    // Tested before the shape, so a turned quad whose bounds lie under a cover is dropped as well,
    // though it is never cut.
    if (hidden == whole) return;
    if (Area(hidden) < kLeastCut || !IsUpright(quad)) continue;
    // Strips below and above at full width, then left and right between them, without overlap. A
    // cover from 30 to 70 both ways in a square of 100 leaves two strips of 100 by 30 and two
    // pieces of 30 by 40.
    const Rect around[] = {{whole.min, {whole.max.x, hidden.min.y}},
                           {{whole.min.x, hidden.max.y}, whole.max},
                           {{whole.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}},
                           {{hidden.max.x, hidden.min.y}, {whole.max.x, hidden.max.y}}};
    for (const Rect& part : around) {
      // Earlier covers have already been found to hide too little, so the parts are tried only
      // against the later ones.
      if (!part.IsEmpty()) KeepUncovered(PartOf(quad, part), covers.subspan(i + 1));
    }
    return;
  }
  shown_.push_back(quad);
}

void QuadBatch::Upload() {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, shown_.size() * sizeof(Quad), shown_.data(), GL_STREAM_DRAW);
  const size_t quads = shown_.size();
  if (quads <= indexedQuads_) return;

  // Indices depend only on a quad's number, so the buffer is rebuilt only when it is too short.
  // Doubling makes that rare: 300 quads make room for 600.
  indexedQuads_ = 2 * quads;
  std::vector<GLuint> indices;
  indices.reserve(indexedQuads_ * kQuadIndices.size());
  for (GLuint quad = 0; quad < indexedQuads_; ++quad) {
    for (const GLuint corner : kQuadIndices) indices.push_back(4 * quad + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void QuadBatch::Flush(GLuint atlas, int atlasSide) {
  if (runs_.empty()) return;
  CutAwayHidden();
  Upload();
  glViewport(0, 0, screenSize_.x, screenSize_.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Colours are premultiplied. One with no alpha leaves what is below untouched and adds to it:
  // 0.2 over 0.5 gives 0.7.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas);
  for (const GlProgram* program : {&textured_, &plain_}) {
    program->Use();
    // Maps pixels to clip space: on a screen 800 wide, 400 becomes 400 * 2 / 800 - 1 = 0. Uniforms
    // go to the program in use, so each needs its own Use first.
    glUniform3f(program->Uniform("scales"), 2 / screenSize_.x, 2 / screenSize_.y, 1.0f / atlasSide);
  }

  size_t firstIndex = 0;
  for (const Run& run : runs_) {
    (run.shading == Shading::Textured ? textured_ : plain_).Use();
    glScissor(run.clip.min.x, run.clip.min.y, run.clip.Size().x, run.clip.Size().y);
    const size_t count = run.quads * kQuadIndices.size();
    // The last argument is an offset in bytes. After a run of 10 quads, or 60 indices, the next
    // starts at byte 240.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(firstIndex * sizeof(GLuint)));
    firstIndex += count;
  }
  drawCalls_ += runs_.size();
  // The clip and the call count survive, so more quads can be added and flushed in the same frame.
  quads_.clear();
  covers_.clear();
  runs_.clear();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace brakkon
