#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace brakkon {

// A picture in memory: four bytes a pixel, alpha not premultiplied, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  glm::ivec2 Size() const { return {width, height}; }
};

// Averages the picture down until it fits in `largest`: in proportion, or, without `keepAspect`, each side on its own,
// as a stretched picture is drawn. A picture that fits already comes back as it is.
Bitmap Shrink(Bitmap bitmap, glm::ivec2 largest, bool keepAspect = true);

// The one box filter for pictures: averages the bitmap down to `size`, which is no larger than its own, each pixel
// by the share of it that the smaller pixel covers.
Bitmap Averaged(const Bitmap& bitmap, glm::ivec2 size);

// Turns image files into pictures and back.
class ImageCodec {
 public:
  static constexpr int kMaxSide = 4096;

  virtual ~ImageCodec() = default;

  // The size that a PNG or JPEG gives in its header, read without decoding anything. Gives nothing for any other
  // file, and for one that claims a side of zero.
  virtual std::optional<glm::ivec2> ClaimedSize(std::string_view file) const = 0;

  // Reads PNG and JPEG. Gives nothing for anything else, and for a picture that claims a side above `kMaxSide`.
  virtual std::optional<Bitmap> Decode(std::string_view file) const = 0;

  // Gives the empty text when the bitmap is not a picture.
  virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
};

}  // namespace brakkon
