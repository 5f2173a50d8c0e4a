#include "platform/desktop/gl_painter.h"

namespace brakkon {
namespace {

// In ems. Every script stands on the main font's baseline.
constexpr float kCapitalHeight = 0.66f;
// Larger letters are magnified.
constexpr int kLargestGlyph = 320;
// Letters up to this size are rasterised twice as wide, so they stay sharp between two columns of pixels.
constexpr int kLargestStretched = 40;
constexpr float kOutlineStep = 0.5f;

// How much of the spare room lies to the left of the text.
float ShareBefore(HorizontalAlign align) {
  return align == HorizontalAlign::Left ? 0 : align == HorizontalAlign::Center ? 0.5f : 1;
}

float ShareAbove(VerticalAlign align) {
  return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5f : 1;
}

}  // namespace

void GlPainter::DrawText(const Affine& transform, const Rect& box, std::string_view text, const TextStyle& style,
                         Color color) {
  if (text.empty() || color.a <= 0 || style.size <= 0) return;
  const TextLayout& layout = typesetter_.Layout(text, style, box.Size());
  const float lineHeight = layout.size * TextStyle::kLineHeight;
  const Vec2 extent{layout.WidestLine() * layout.size, lineHeight * layout.lines.size()};
  const Vec2 spare = box.Size() - extent;
  const Vec2 topLeft{box.min.x + spare.x * ShareBefore(style.align),
                     box.max.y - spare.y * ShareAbove(style.verticalAlign)};
  const Rect block{topLeft - Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)};
  if (!batch_.IsVisible(transform.Bounds(block.Grown(layout.size + style.outline)))) return;

  // From here on, lengths are in the glyphs' texels. Rounding the size down keeps a fitted text inside its box.
  const float wanted = layout.size * restingScale_;
  const int pixelsPerEm = std::clamp(wanted + 0.01f, 1.0f, static_cast<float>(kLargestGlyph));
  const float scale = wanted > kLargestGlyph ? kLargestGlyph / layout.size : restingScale_;
  const bool atRest = IsAtRest(transform, scale);
  const Affine toPixels = atRest ? Affine{} : transform * Affine::At({0, 0}, Vec2(1 / scale));
  lineStarts_.clear();
  for (const TextLine& line : layout.lines) {
    const float indent = (box.Size().x - line.width * pixelsPerEm / scale) * ShareBefore(style.align);
    const float middle = topLeft.y - (lineStarts_.size() + 0.5f) * lineHeight;
    const Vec2 start{box.min.x + indent, middle - kCapitalHeight / 2 * pixelsPerEm / scale};
    lineStarts_.push_back(atRest ? glm::round(transform * start) : start * scale);
  }

  if (style.outline > 0) {
    const float outline = std::max(kOutlineStep, style.outline * layout.size / style.size * scale);
    // The outline lies under the letters too; it fades faster, or it would darken them as they fade.
    const Color outlineColor = style.outlineColor.WithAlpha(style.outlineColor.a * color.a * color.a);
    DrawGlyphs(toPixels, layout, pixelsPerEm, outline, outlineColor);
  }
  DrawGlyphs(toPixels, layout, pixelsPerEm, 0, color);
}

void GlPainter::DrawGlyphs(const Affine& transform, const TextLayout& layout, int pixelsPerEm, float outline,
                           Color color) {
  const int outlineSteps = std::lround(outline / kOutlineStep);
  const int stretch = outlineSteps == 0 && pixelsPerEm <= kLargestStretched ? 2 : 1;
  const Vec2 texelSize{1.0f / stretch, 1};
  const float em = pixelsPerEm;
  const Texel tint = Pack(color);
  for (size_t line = 0; line < layout.lines.size(); ++line) {
    Vec2 pen = lineStarts_[line];
    for (size_t i = layout.lines[line].begin; i < layout.lines[line].end; ++i) {
      const ShapedGlyph& glyph = layout.glyphs[i];
      Vec2 origin = pen + Vec2(glyph.offset.x * em, std::round(glyph.offset.y * em));
      pen.x += glyph.advance * em;
      if (glyph.isSpace) continue;
      if (pixelsPerEm > kLargestStretched) origin.x = lineStarts_[line].x + std::round(origin.x - lineStarts_[line].x);

      const Atlas::Key key{Atlas::Kind::Glyph, {glyph.font->Id(), glyph.index, pixelsPerEm, outlineSteps}};
      const Atlas::Region& region = Obtain(key, [&] {
        const Coverage letter = glyph.font->Rasterise(glyph.index, pixelsPerEm, stretch);
        return ToRaster(outlineSteps > 0 ? Dilate(letter, outlineSteps * kOutlineStep) : letter);
      });
      const Vec2 bottomLeft = origin + (region.corner - Vec2(0, region.size.y)) * texelSize;
      AddQuad(transform, {bottomLeft, bottomLeft + region.size * texelSize}, region, tint);
    }
  }
}

}  // namespace brakkon
