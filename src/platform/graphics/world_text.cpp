/*
 * Draws the live labels through the painter, with sizes that follow their distance from the
 * camera. The labels are gathered with their depths, sorted, and then projected one by one.
 */
#include "platform/graphics/world_text.h"

#include "platform/graphics/painter.h"
#include "platform/graphics/scene_view.h"

namespace brakkon {
namespace {

// Labels change size all the time, so their letters are rasterised at a few sizes only and scaled from there.
constexpr float kRasterSizes[] = {14, 20, 28, 40, 56, 80};
constexpr float kOutlineShare = 0.13f;
constexpr float kSmallestPixels = 2;

float RasterSizeFor(float pixels) {
  // The last size is left out of the search, so anything above it still finds 80. A label of 30
  // pixels uses 40 scaled by 0.75, and one of 100 uses 80 scaled by 1.25.
  return *std::lower_bound(std::begin(kRasterSizes), std::end(kRasterSizes) - 1, pixels);
}

}  // namespace

void DrawWorldTexts(const SceneView& view, Painter& painter) {
  struct Label {
    float depth;
    const WorldText* text;
  };
  std::vector<Label> labels;
  for (const WorldText* text : WorldText::All()) {
    if (!text->IsLive()) continue;
    const float depth = view.Depth(text->Owner().Position());
    // Projection divides by the depth, so labels at or behind the near plane are left out.
    if (depth > view.nearPlane) labels.push_back({depth, text});
  }
  std::ranges::stable_sort(labels, std::greater(), &Label::depth);

  for (const auto& [depth, text] : labels) {
    const float pixels = text->size * text->Owner().WorldScale().x * view.PixelsPerUnit(depth);
    if (pixels < kSmallestPixels) continue;
    const float size = RasterSizeFor(pixels);
    painter.DrawText(Affine::At(view.ToPixels(view.Project(text->Owner().Position())), Vec2(pixels / size)), {},
                     text->text, {.size = size, .outline = size * kOutlineShare, .outlineColor = text->outlineColor},
                     text->color);
  }
}

}  // namespace brakkon
