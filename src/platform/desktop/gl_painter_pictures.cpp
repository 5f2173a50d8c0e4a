/*
 * Turns SVG sprites and bitmaps into quads that show regions of the shared atlas. Both public
 * calls find or make a Picture and hand it to DrawPicture, which fits the rectangle, picks a
 * raster width, asks for the atlas region and adds the quads. A missing region is reserved at once
 * while a worker rasterises its pixels, so quads can be added before the raster exists. The widths
 * remembered in a Picture keep down the number of rasters made of it.
 */
#include <fmt/core.h>

#include <stdexcept>

#include "platform/desktop/gl_painter.h"
#include "platform/storage/resources.h"

namespace brakkon {
namespace {

// A picture gets a raster of its own for this many sizes. One that comes in more, as particles do, shares them.
constexpr size_t kExactSizes = 6;
constexpr float kMostReduction = 1.5f;
constexpr float kSharedHeadroom = 1.25f;
// Art is blown up further than this only as a glow or rays, which gain nothing from the time a larger raster takes.
constexpr float kMostEnlargement = 3;

// Where a hand that has turned clockwise from the top leaves the unit square.
Vec2 OnUnitSquare(float turns) {
  // The hand points up at 0 turns and to the right at a quarter. Dividing by its longer component
  // stretches it to the edge: an eighth of a turn gives (1, 1), a quarter gives (1, 0.5).
  const Vec2 hand{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
  return 0.5f + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void GlPainter::DrawSprite(const Affine& transform, const Rect& rect, std::string_view path, const SpriteStyle& style,
                           Color color) {
  auto found = sprites_.find(path);
  if (found == sprites_.end()) {
    std::string svg = resources_.ReadText(std::string(path));
    const Vec2 size = SvgSize(svg);
    // ChooseRasterSize divides by this size. A throw here comes before the picture is stored, so
    // the next draw of the path reads the file again.
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error(fmt::format("{}: <svg> needs a width and a height", path));
    found = sprites_.emplace(path, Picture{++pictureCount_, size, std::move(svg)}).first;
  }
  DrawPicture(transform, rect, found->second, style, color);
}

void GlPainter::DrawBitmap(const Affine& transform, const Rect& rect, const std::shared_ptr<const Bitmap>& bitmap,
                           const SpriteStyle& style, Color color) {
  if (!bitmap || bitmap->rgba.empty()) return;
  Picture& picture = bitmaps_[bitmap.get()];
  // True for a new entry, and also when another bitmap has come to live at a dead one's address.
  // The fresh id then keeps the old rasters in the atlas from being matched.
  if (picture.bitmap.expired())
    picture = {.id = ++pictureCount_, .size = {bitmap->width, bitmap->height}, .bitmap = bitmap};
  DrawPicture(transform, rect, picture, style, color);
}

glm::ivec2 GlPainter::ChooseRasterSize(Picture& picture, Vec2 shownSize) {
  const float aspect = picture.size.x / picture.size.y;
  // For a tall picture the height meets the atlas limit first: at an aspect of 0.5 the width may
  // reach only half of the longest side.
  float widest = Atlas::kLongestSide * std::min(1.0f, aspect);
  widest = std::min(widest, picture.size.x * (picture.svg.empty() ? 1 : kMostEnlargement * restingScale_));
  const auto limited = [&](float width) {
    return static_cast<int>(std::max(1.0f, std::min(std::round(width), widest)));
  };

  int width = limited(std::max(shownSize.x, shownSize.y * aspect));
  std::vector<int>& widths = picture.widths;
  // The widths stay sorted, so this is the narrowest raster that needs no enlarging.
  const auto next = std::ranges::lower_bound(widths, width);
  const bool shares = widths.size() >= kExactSizes;
  // Below the limit only an equal width will do. Once sizes are shared, a wish for 40 accepts a
  // raster of up to 60; failing that, one of 50 is made, which also serves slightly larger wishes.
  if (next != widths.end() && *next <= width * (shares ? kMostReduction : 1)) {
    width = *next;
  } else {
    if (shares) width = limited(width * kSharedHeadroom);
    widths.insert(next, width);
  }
  return {width, std::max(1.0f, std::round(width / aspect))};
}

const Atlas::Region& GlPainter::ObtainPicture(const Picture& picture, glm::ivec2 size, bool greyed) {
  const Atlas::Key key{Atlas::Kind::Picture, {picture.id, size, greyed}};
  if (const Atlas::Region* known = atlas_.Find(key)) return *known;
  const Atlas::Region& region = MakeRoom(key, size);
  // The worker gets its own copy of the SVG text and a strong reference to the bitmap, so neither
  // can vanish while it runs.
  const auto rasterise = [svg = picture.svg, bitmap = picture.bitmap.lock(), size, greyed] {
    Raster raster = bitmap ? ToRaster(Averaged(*bitmap, size)) : RasteriseSvg(svg, size);
    if (greyed) TurnGrey(raster);
    return raster;
  };
  pendingPictures_.push_back({region, rasterisers_.Start(rasterise)});
  return region;
}

void GlPainter::DrawPicture(const Affine& transform, Rect rect, Picture& picture, const SpriteStyle& style,
                            Color color) {
  // Tested before a size is chosen, so a picture out of sight costs no raster.
  if (rect.IsEmpty() || color.a <= 0 || !batch_.IsVisible(transform.Bounds(rect))) return;
  if (style.keepAspect) {
    const Vec2 room = rect.Size() / picture.size;
    rect = Rect::Around(rect.Center(), picture.size * std::min(room.x, room.y));
  }
  const Vec2 shownSize = rect.Size() * restingScale_;
  const glm::ivec2 size = ChooseRasterSize(picture, shownSize);
  const Atlas::Region& region = ObtainPicture(picture, size, style.greyed);

  Affine toPixels = transform;
  // A raster that fits to within a pixel is moved to whole pixels, or filtering would blur it.
  // With its centre at 100.3 and a width of 21, it starts at 90. The rectangle is then in pixels
  // already, hence the identity transform.
  if (IsAtRest(transform, restingScale_) && Length(shownSize - region.size) < 1) {
    const Vec2 low = glm::round(transform * rect.Center() - region.size / 2.0f);
    rect = {low, low + region.size};
    toPixels = {};
  }

  const Texel tint = Pack(color, style.additive);
  const float amount = style.fillMode == FillMode::Whole ? 1 : Clamp01(style.fillAmount);
  if (style.fillMode != FillMode::Radial || amount == 1) {
    AddQuad(toPixels, rect, region, tint, {{{0, 0}, {amount, 0}, {amount, 1}, {0, 1}}});
    return;
  }
  // One quad for each started quarter turn: centre, start, the square's corner, end. At 0.375 the
  // second quad has its last two points both at (1, 0) and shrinks to a triangle.
  for (float from = 0; from < amount; from += 0.25f) {
    const Vec2 corner = OnUnitSquare(std::min(amount, from + 0.125f));
    const Vec2 end = OnUnitSquare(std::min(amount, from + 0.25f));
    AddQuad(toPixels, rect, region, tint, {{{0.5f, 0.5f}, OnUnitSquare(from), corner, end}});
  }
}

}  // namespace brakkon
