#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/color.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/geometry_2d.h"
#include "platform/graphics/text_style.h"

namespace brakkon {

// A rounded rectangle. A radius of half the side or more makes a circle, and a clear fill with a border a ring.
struct BoxStyle {
  Color fill = kWhite;
  // When set, the fill runs from `fill` at the top to this at the bottom.
  std::optional<Color> bottomFill;
  float radius = 0;
  // Lies inside the rectangle.
  float border = 0;
  Color borderColor = kWhite;
  // The edge fades out from this far inside the rectangle to this far outside it, for shadows and glows.
  float softness = 0;
  bool additive = false;
};

// Horizontal fills from the left; Radial clockwise from the top.
enum class FillMode { Whole, Horizontal, Radial };

struct SpriteStyle {
  // Centres the picture in its rectangle instead of stretching it.
  bool keepAspect = true;
  bool greyed = false;
  bool additive = false;
  FillMode fillMode = FillMode::Whole;
  float fillAmount = 1;
};

// Draws flat things over one another in the order of the calls. Rectangles and styles are in the caller's own units,
// which `transform` takes to pixels from the bottom left corner of the screen. `color` multiplies what is drawn,
// except that a text's outline takes only its alpha.
class Painter {
 public:
  virtual ~Painter() = default;

  // How many pixels a unit covers when nothing is animating; 1 at the start of a frame. Sprites and letters are
  // rasterised for this scale, so a transform that pops or pulses costs nothing.
  virtual void SetRestingScale(float pixelsPerUnit) = 0;

  // Confines later calls to a rectangle of pixels, or to nothing but the screen.
  virtual void SetClip(const std::optional<Rect>& pixels) = 0;

  virtual void DrawBox(const Affine& transform, const Rect& rect, const BoxStyle& style, Color color) = 0;
  // `path` names an SVG resource ("art/ui/gem.svg"); a missing one throws.
  virtual void DrawSprite(const Affine& transform, const Rect& rect, std::string_view path, const SpriteStyle& style,
                          Color color) = 0;
  // The bitmap must not change once it has been drawn.
  virtual void DrawBitmap(const Affine& transform, const Rect& rect, const std::shared_ptr<const Bitmap>& bitmap,
                          const SpriteStyle& style, Color color) = 0;
  // An empty box neither wraps nor shrinks the text, which is then aligned on that point.
  virtual void DrawText(const Affine& transform, const Rect& box, std::string_view text, const TextStyle& style,
                        Color color) = 0;
};

}  // namespace brakkon
