#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brakkon {

// A picture in memory: four bytes a pixel, alpha not premultiplied, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Turns image files into pictures and back.
class ImageCodec {
 public:
  static constexpr int kMaxSide = 4096;

  virtual ~ImageCodec() = default;

  // Reads PNG and JPEG. Gives nothing for anything else, and for a picture that claims a side above `kMaxSide`.
  virtual std::optional<Bitmap> Decode(std::string_view file) const = 0;

  // Gives the empty text when the bitmap is not a picture.
  virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
};

}  // namespace brakkon
