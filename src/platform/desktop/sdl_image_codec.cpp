/*
 * Reads PNG and JPEG files into RGBA bitmaps and writes bitmaps as PNG, through SDL_image.
 * ClaimedSize parses just enough of the header to find the size, without decoding. Decode rests on
 * it: a file without a readable size, or with too large a side, never reaches a decoder. EncodePng
 * gathers the output in a string through a stream of its own. Failures give an empty result, and
 * the surfaces free themselves on every path.
 */
#include "platform/desktop/sdl_image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <utility>

namespace brakkon {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kBytesPerPixel = 4;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

// Past the end of the file there are zeros.
std::uint32_t ReadBigEndian(std::string_view file, std::size_t offset, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = offset; i < offset + size; ++i) {
    // The cast stops bytes above 127 from being extended as negative numbers. Bytes 01 2c give 1
    // << 8 | 44 = 300.
    value = value << 8 | (i < file.size() ? static_cast<std::uint8_t>(file[i]) : 0);
  }
  return value;
}

// The width and height at `offset`, two numbers of `size` bytes each; nothing when either is zero.
std::optional<glm::ivec2> ReadSides(std::string_view file, std::size_t offset, std::size_t size) {
  const std::uint32_t width = ReadBigEndian(file, offset, size);
  const std::uint32_t height = ReadBigEndian(file, offset + size, size);
  // Four bytes can hold more than an int can; such a side would turn negative in the vector.
  if (width == 0 || height == 0 || !std::in_range<int>(width) || !std::in_range<int>(height)) return std::nullopt;
  return glm::ivec2(width, height);
}

std::optional<glm::ivec2> PngSize(std::string_view file) {
  // Eight signature bytes and a four-byte chunk length come first, so the width is at 16 and the
  // height at 20. The size test comes before substr, which throws when its offset is past the end.
  constexpr std::size_t kFirstChunkType = 12;
  if (!file.starts_with(kPngSignature) || file.size() <= kFirstChunkType ||
      !file.substr(kFirstChunkType).starts_with("IHDR")) {
    return std::nullopt;
  }
  return ReadSides(file, kFirstChunkType + 4, 4);
}

std::optional<glm::ivec2> JpegSize(std::string_view file) {
  if (!file.starts_with(kJpegSignature)) return std::nullopt;
  // A segment's length counts its own two bytes but not the marker: one at 2 with length 16 puts
  // the next at 20. Each step moves on by at least two, so the loop ends even when a length is
  // zero. Repeated ff bytes before a marker are padding, and the zeros past the end stop that
  // skipping too.
  for (std::size_t at = kJpegSignature.size(); at < file.size(); at += 2 + ReadBigEndian(file, at + 2, 2)) {
    while (ReadBigEndian(file, at, 2) == 0xffff) ++at;
    const std::uint32_t marker = ReadBigEndian(file, at, 2);
    // c4 and cc fall in the range of frame headers without being any, so they have to be sorted
    // out before the range is tested.
    const bool isTableOrNote = marker == 0xffc4 || marker == 0xffcc || marker >= 0xffdb;
    if (isTableOrNote) continue;
    const bool isFrameHeader = (marker & 0xfff0) == 0xffc0;
    // Start of scan, ffda, also ends up here: picture data follows it, which cannot be walked as
    // segments.
    if (!isFrameHeader) return std::nullopt;
    // The frame header gives the height first.
    const std::optional<glm::ivec2> heightAndWidth = ReadSides(file, at + 5, 2);
    if (!heightAndWidth) return std::nullopt;
    return glm::ivec2(heightAndWidth->y, heightAndWidth->x);
  }
  return std::nullopt;
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  // Reporting every item as written is how SDL learns that the write succeeded.
  return count;
}

}  // namespace

std::optional<glm::ivec2> SdlImageCodec::ClaimedSize(std::string_view file) const {
  if (const std::optional<glm::ivec2> size = PngSize(file)) return size;
  return JpegSize(file);
}

// The decoders allocate whatever size a file claims, so the claim is checked before they see it.
std::optional<Bitmap> SdlImageCodec::Decode(std::string_view file) const {
  const std::optional<glm::ivec2> claimed = ClaimedSize(file);
  // SDL takes the length as an int, so it is checked before the cast below. A file with a claimed
  // size is not empty either, which SDL would refuse.
  if (!std::in_range<int>(file.size()) || !claimed || std::max(claimed->x, claimed->y) > kMaxSide) return std::nullopt;
  const bool isPng = file.starts_with(kPngSignature);

  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  const Surface decoded(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
  // The loaders leave the stream to their caller, so it is closed whether or not decoding worked.
  SDL_RWclose(stream);
  if (!decoded) return std::nullopt;
  const int rowSize = decoded->w * kBytesPerPixel;
  Bitmap bitmap{decoded->w, decoded->h, std::vector<std::uint8_t>(rowSize * decoded->h)};
  // Most pictures go straight into the bitmap, which spares a large one a third copy of itself. A palette or a
  // transparent colour takes a surface's own conversion.
  if (!SDL_ISPIXELFORMAT_INDEXED(decoded->format->format) && !SDL_HasColorKey(decoded.get())) {
    // This conversion knows only the pixel format, neither palette nor colour key. RGBA32 means
    // the byte order R, G, B, A on any machine.
    if (SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), rowSize) != 0) {
      return std::nullopt;
    }
    return bitmap;
  }
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;
  // A surface may pad its rows, so its pitch can exceed rowSize and one copy of the whole block
  // would shift the rows.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&bitmap.rgba[y * rowSize], static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rowSize);
  }
  return bitmap;
}

std::string SdlImageCodec::EncodePng(const Bitmap& bitmap) const {
  const int rowSize = bitmap.width * kBytesPerPixel;
  // SDL reads straight from the bitmap's memory, so the byte count has to match the sides exactly.
  if (bitmap.width <= 0 || std::ssize(bitmap.rgba) != std::int64_t{rowSize} * bitmap.height) return {};
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height,
                                         8 * kBytesPerPixel, rowSize, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);

  std::string file;
  // Only the write function is set. With freedst at 0 the stream is not closed by the encoder,
  // which matters as it lives on the stack and has no close function.
  SDL_RWops stream = {};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &file;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, /*freedst=*/0) != 0) return {};
  return file;
}

}  // namespace brakkon
