/*
 * Makes pictures in memory as premultiplied texels, from the distance to a rounded corner, glyph
 * coverage, SVG text or a decoded bitmap. The functions share no state: each returns a new
 * picture, except TurnGrey, which changes its argument. Coverage can pass through Dilate before
 * ToRaster, since Dilate works on single coverage bytes rather than texels. For an SVG, SvgSize
 * reads the proportions from which the size for RasteriseSvg can be chosen.
 */
#include "platform/desktop/rasters.h"

#include <SDL_image.h>

#include <charconv>

namespace brakkon {
namespace {

constexpr int kFull = 255;

Raster Blank(glm::ivec2 size) { return {.size = size, .texels = std::vector<Texel>(size.x * size.y, Texel(0))}; }

Texel Premultiplied(const std::uint8_t* rgba) {
  // Adding half the divisor rounds to the nearest value: a channel of 200 at alpha 128 gives
  // (25600 + 127) / 255 = 100.
  const auto scaled = [&](int channel) { return (rgba[channel] * rgba[3] + kFull / 2) / kFull; };
  return Texel(scaled(0), scaled(1), scaled(2), rgba[3]);
}

float NumberAttribute(std::string_view tag, std::string_view opening) {
  float value = 0;
  const size_t at = tag.find(opening);
  // Parsing stops at the first character that is not part of a number, so "24px" gives 24. Where
  // no number follows, the value stays zero.
  if (at != tag.npos) std::from_chars(tag.data() + at + opening.size(), tag.data() + tag.size(), value);
  return value;
}

}  // namespace

Raster RasteriseCorner(const CornerShape& shape) {
  const int side = shape.Outside() + shape.Inside() + 2;
  const auto covered = [&](float depth) {
    // Without softness the edge is a linear ramp one pixel wide, half covered at depth 0;
    // smoothstep would divide by zero there.
    return shape.softness > 0 ? glm::smoothstep(-shape.softness, shape.softness, depth) : Clamp01(depth + 0.5f);
  };
  Raster raster = Blank({side, side});
  for (int y = 0; y < side; ++y) {
    // The corner is symmetric about its diagonal, so only the half with x <= y is worked out and
    // each value is written twice.
    for (int x = 0; x <= y; ++x) {
      const Vec2 fromCenter = shape.radius + shape.Outside() - (Vec2(x, y) + 0.5f);
      // As x <= y, a positive fromCenter.y means that both parts are positive and the arc is the
      // nearest edge. Otherwise the straight left edge is, and only x counts: with radius 8 and no
      // softness, pixel (1, 10) has fromCenter.x = 7.5 and depth 0.5, so it is fully covered.
      const float depth = shape.radius - (fromCenter.y > 0 ? Length(fromCenter) : fromCenter.x);
      const float alpha = covered(depth) - (shape.border > 0 ? covered(depth - shape.border) : 0);
      raster.texels[y * side + x] = raster.texels[x * side + y] = Texel(alpha * kFull + 0.5f);
    }
  }
  return raster;
}

Raster ToRaster(const Coverage& coverage) {
  Raster raster{coverage.size, coverage.corner};
  raster.texels.reserve(coverage.values.size());
  for (const std::uint8_t value : coverage.values) raster.texels.emplace_back(value);
  return raster;
}

Coverage Dilate(const Coverage& coverage, float radius) {
  if (coverage.values.empty()) return {};
  const int reach = static_cast<int>(std::ceil(radius));
  const int span = 2 * reach + 1;
  // Added to a pixel's coverage, this gives the coverage that the pixel lends to each neighbour.
  std::vector<int> disc;
  for (int y = -reach; y <= reach; ++y) {
    // With radius 2, a full pixel lends 255 at distance 2, and 255 - 211 = 44 at the disc's
    // corner, 2.83 away.
    for (int x = -reach; x <= reach; ++x) disc.push_back((radius - Length(Vec2(x, y))) * kFull);
  }

  Coverage grown{.size = coverage.size + 2 * reach, .corner = coverage.corner + glm::ivec2(-reach, reach)};
  grown.values.resize(grown.size.x * grown.size.y);
  const int width = coverage.size.x;
  // Coverage in the outermost rows and columns lends nothing; stopping short of them keeps the
  // neighbour reads below in range.
  for (int y = 1; y < coverage.size.y - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      const std::uint8_t* pixel = &coverage.values[y * width + x];
      if (*pixel == 0) continue;
      // The bitwise and is 255 only when all five values are. Such an inner pixel just fills
      // itself, as the pixels on the rim lie nearer to the outside and spread the shape there.
      if ((*pixel & pixel[-1] & pixel[1] & pixel[-width] & pixel[width]) == kFull) {
        grown.values[(y + reach) * grown.size.x + x + reach] = kFull;
        continue;
      }
      for (int row = 0; row < span; ++row) {
        std::uint8_t* out = &grown.values[(y + row) * grown.size.x + x];
        // The lower bound is what is already there, so a weaker source never lowers a pixel and
        // the order of sources does not matter.
        for (int i = 0; i < span; ++i) out[i] = std::clamp<int>(*pixel + disc[row * span + i], out[i], kFull);
      }
    }
  }
  return grown;
}

Vec2 SvgSize(std::string_view svg) {
  // When there is no root element, find returns npos; the minimum then empties the view, and both
  // sides come out as zero.
  svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
  const std::string_view root = svg.substr(0, svg.find('>'));
  // The leading space keeps an attribute such as stroke-width from being taken for width.
  return {NumberAttribute(root, " width=\""), NumberAttribute(root, " height=\"")};
}

Raster RasteriseSvg(std::string_view svg, glm::ivec2 size) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), svg.size());
  if (!source) return {};
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, size.x, size.y);
  SDL_RWclose(source);
  if (!surface) return {};

  Raster raster = Blank(size);
  // The surface may differ from the requested size, so only the overlap is copied and the rest
  // stays transparent.
  for (int y = 0; y < std::min(size.y, surface->h); ++y) {
    const std::uint8_t* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < std::min(size.x, surface->w); ++x) raster.texels[y * size.x + x] = Premultiplied(row + 4 * x);
  }
  SDL_FreeSurface(surface);
  return raster;
}

Raster ToRaster(const Bitmap& bitmap) {
  Raster raster{.size = bitmap.Size()};
  raster.texels.reserve(std::size_t{1} * bitmap.width * bitmap.height);
  for (std::size_t at = 0; at + 4 <= bitmap.rgba.size(); at += 4)
    raster.texels.push_back(Premultiplied(&bitmap.rgba[at]));
  return raster;
}

void TurnGrey(Raster& raster) {
  constexpr Vec3 kLuma{0.3f, 0.59f, 0.11f};
  // The weights add up to 1, so the grey of a premultiplied texel does not exceed its alpha and
  // the texel stays premultiplied.
  for (Texel& texel : raster.texels) texel.r = texel.g = texel.b = glm::dot(Vec3(texel), kLuma);
}

}  // namespace brakkon
