#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/desktop/font_set.h"
#include "platform/graphics/bitmap.h"

namespace brakkon {

using Texel = glm::vec<4, std::uint8_t>;

// A picture ready for the atlas, top row first. Its alpha is premultiplied, so that filtering leaves no dark fringe.
struct Raster {
  glm::ivec2 size{0, 0};
  // For a glyph: from its origin to the top left corner, y up.
  glm::ivec2 corner{0, 0};
  std::vector<Texel> texels;
};

// The corner of a rounded rectangle, in pixels.
struct CornerShape {
  float radius = 0;
  // Zero for a filled shape.
  float border = 0;
  float softness = 0;

  // How far the picture reaches outside the rectangle.
  int Outside() const { return static_cast<int>(std::ceil(softness)) + 1; }
  // How far inside the rectangle the picture stops changing.
  int Inside() const { return static_cast<int>(std::ceil(std::max(radius, border + softness))); }
};

// White, with the outside at the top left.
Raster RasteriseCorner(const CornerShape& shape);

// White where it is covered.
Raster ToRaster(const Coverage& coverage);

// The shape grown by `radius` pixels in every direction, which rounds its corners.
Coverage Dilate(const Coverage& coverage, float radius);

// The `width` and `height` of the root element; zero if it has none.
Vec2 SvgSize(std::string_view svg);
// `size` has the picture's own proportions. The result is empty if the text is not SVG.
Raster RasteriseSvg(std::string_view svg, glm::ivec2 size);

// The bitmap as it is, premultiplied.
Raster ToRaster(const Bitmap& bitmap);

void TurnGrey(Raster& raster);

}  // namespace brakkon
