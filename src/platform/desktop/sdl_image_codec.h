#pragma once

#include "platform/graphics/bitmap.h"

namespace brakkon {

// PNG and JPEG through SDL_image. It needs no window.
class SdlImageCodec : public ImageCodec {
 public:
  std::optional<glm::ivec2> ClaimedSize(std::string_view file) const override;
  std::optional<Bitmap> Decode(std::string_view file) const override;
  std::string EncodePng(const Bitmap& bitmap) const override;
};

}  // namespace brakkon
