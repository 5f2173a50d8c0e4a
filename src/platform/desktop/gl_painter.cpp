#include "platform/desktop/gl_painter.h"

#include <chrono>
#include <utility>

namespace brakkon {
namespace {

// An atlas that fills up again within this many frames is too small for what is on the screen.
constexpr int kThrashingFrames = 10;
// A corner that would be larger is rasterised at this size and magnified.
constexpr float kLargestCorner = 384;
// In pixels: the area from which skipping the texture is worth two more draw calls.
constexpr float kLargeArea = 120 * 120;
constexpr std::chrono::milliseconds kLongestWaitForPictures(1);

float RoundTo(float value, float step) { return std::round(value / step) * step; }

}  // namespace

void GlPainter::Begin(glm::ivec2 screenSize) {
  restingScale_ = 1;
  batch_.Begin(screenSize);
  std::erase_if(bitmaps_, [](const auto& entry) { return entry.second.bitmap.expired(); });
  if (std::exchange(screenSize_, screenSize) != screenSize) Forget();
  // Drivers finish compiling a shader when it first draws, which had better not be in the middle of the game.
  if (frame_++ == 0) {
    for (const auto shading : {QuadBatch::Shading::Plain, QuadBatch::Shading::Textured}) {
      batch_.Add({{{{0, 0}}, {{1, 0}}, {{1, 1}}, {{0, 1}}}}, shading);
    }
  }
}

void GlPainter::Forget() {
  lostPictures_ = frame_ > 0;
  pendingPictures_.clear();
  atlas_.Clear();
  for (auto& [path, sprite] : sprites_) sprite.widths.clear();
  bitmaps_.clear();
}

void GlPainter::End() { Flush(std::exchange(lostPictures_, false) || waitsForPictures_); }

Texel GlPainter::Pack(Color color, bool additive) {
  const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
  return Vec4(Vec3(straight) * straight.a, additive ? 0 : straight.a) * 255.0f + 0.5f;
}

bool GlPainter::IsAtRest(const Affine& transform, float scale) {
  constexpr float kTolerance = 1e-4f;
  return Length(transform.xAxis - Vec2(scale, 0)) + Length(transform.yAxis - Vec2(0, scale)) < kTolerance * scale;
}

const Atlas::Region& GlPainter::Store(const Atlas::Key& key, const Raster& raster) {
  const Atlas::Region& region = MakeRoom(key, raster.size, raster.corner);
  atlas_.Fill(region, raster);
  return region;
}

const Atlas::Region& GlPainter::MakeRoom(const Atlas::Key& key, glm::ivec2 size, glm::ivec2 corner) {
  ++rasterCount_;
  if (const Atlas::Region* region = atlas_.Add(key, size, corner)) return *region;
  Flush(/*withEveryPicture=*/true);
  if (lastOverflow_ && frame_ - *lastOverflow_ <= kThrashingFrames) {
    atlas_.Enlarge();
  } else {
    atlas_.Clear();
  }
  lastOverflow_ = frame_;
  lostPictures_ = true;
  const Atlas::Region* region = atlas_.Add(key, size, corner);
  return region ? *region : *atlas_.Add(key, {}, {});
}

void GlPainter::Flush(bool withEveryPicture) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWaitForPictures;
  for (PendingPicture& picture : pendingPictures_) {
    if (withEveryPicture || picture.raster.wait_until(deadline) != std::future_status::timeout) {
      atlas_.Fill(picture.region, picture.raster.get());
    } else if (!std::exchange(picture.isBlank, true)) {
      atlas_.Fill(picture.region, {});
    }
  }
  std::erase_if(pendingPictures_, [](const PendingPicture& picture) { return !picture.raster.valid(); });
  batch_.Flush(atlas_.Texture(), atlas_.Side());
}

void GlPainter::AddQuad(const Affine& transform, const Rect& rect, const Atlas::Region& region, Texel color,
                        const std::array<Vec2, 4>& part) {
  std::array<QuadVertex, 4> corners;
  for (size_t i = 0; i < corners.size(); ++i) {
    corners[i] = {transform * (rect.min + rect.Size() * part[i]),
                  region.position + region.size * Vec2(part[i].x, 1 - part[i].y), color};
  }
  batch_.Add(corners);
}

void GlPainter::DrawBox(const Affine& transform, const Rect& rect, const BoxStyle& style, Color color) {
  if (rect.IsEmpty() || color.a <= 0 || !batch_.IsVisible(transform.Bounds(rect.Grown(style.softness)))) return;

  // From here on, lengths are in the texels of the corner's picture.
  const float half = std::min(rect.Size().x, rect.Size().y) / 2;
  const float radius = std::clamp(style.radius, 0.0f, half);
  const float reach = std::max(radius, style.border + style.softness) + style.softness;
  const float scale = reach * restingScale_ > kLargestCorner ? kLargestCorner / reach : restingScale_;
  Affine toPixels = transform * Affine::At({0, 0}, Vec2(1 / scale));
  Rect outer{rect.min * scale, rect.max * scale};
  if (IsAtRest(transform, scale)) {
    // Square boxes must meet their neighbours; round ones must keep their shape as they move.
    const Vec2 low = glm::round(transform * rect.min);
    const Vec2 high = radius > 0 ? low + glm::round(outer.Size()) : glm::round(transform * rect.max);
    outer = {low, glm::max(high, low + 1.0f)};
    toPixels = {};
  }

  const CornerShape shape{.radius = radius * scale, .softness = style.softness * scale};
  const float border = style.border > 0 ? std::max(1.0f, std::round(style.border * scale)) : 0;
  const Gradient fill{style.bottomFill.value_or(style.fill) * color, style.fill * color, style.additive};
  // The fill ends under a solid border, so that it neither leaves a seam nor tints the outer edge.
  const float inset = style.borderColor.a >= 1 && border > 1 ? 1 : 0;
  DrawSlices(toPixels, outer.Grown(-inset), {std::max(0.0f, shape.radius - inset), 0, shape.softness}, fill);
  if (border > 0) {
    const Color edge = style.borderColor * color;
    DrawSlices(toPixels, outer, {shape.radius, border, shape.softness}, {edge, edge, style.additive});
  }
}

// Mirrors one corner's picture into four, and stretches its last texels along the sides and over the middle.
void GlPainter::DrawSlices(const Affine& transform, const Rect& rect, CornerShape shape, const Gradient& gradient) {
  if (rect.IsEmpty() || (gradient.bottom.a <= 0 && gradient.top.a <= 0)) return;
  shape.radius = RoundTo(shape.radius, 0.5f);
  shape.softness = std::round(shape.softness);
  const Atlas::Key key{Atlas::Kind::Corner, glm::ivec4(shape.radius * 2, shape.border, shape.softness, 0)};
  const Vec2 origin = Obtain(key, [&] { return RasteriseCorner(shape); }).position;

  const float outside = shape.Outside();
  const Vec2 inside = glm::min(Vec2(shape.Inside() + 1), rect.Size() / 2.0f);
  const Vec2 stops[] = {rect.min - outside, rect.min + inside, rect.max - inside, rect.max + outside};
  const Vec2 texels[] = {origin, origin + outside + inside, origin + outside + inside, origin};
  Texel colors[4];
  for (int y = 0; y < 4; ++y) {
    const float height = (stops[y].y - rect.min.y) / rect.Size().y;
    colors[y] = Pack(Lerp(gradient.bottom, gradient.top, height), gradient.additive);
  }
  const auto vertex = [&](int x, int y) {
    return QuadVertex{transform * Vec2(stops[x].x, stops[y].y), {texels[x].x, texels[y].y}, colors[y]};
  };

  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const float area = (stops[x + 1].x - stops[x].x) * (stops[y + 1].y - stops[y].y);
      const bool isMiddle = x == 1 && y == 1;
      if (area <= 0 || (isMiddle && shape.border > 0)) continue;
      const bool isPlain = isMiddle && area * std::abs(transform.Determinant()) >= kLargeArea;
      batch_.Add({vertex(x, y), vertex(x + 1, y), vertex(x + 1, y + 1), vertex(x, y + 1)},
                 isPlain ? QuadBatch::Shading::Plain : QuadBatch::Shading::Textured);
    }
  }
}

}  // namespace brakkon
