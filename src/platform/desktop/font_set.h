#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct _FcConfig;
struct _FcFontSet;
struct hb_font_t;

namespace brakkon {

// How much of each pixel a shape covers, top row first.
struct Coverage {
  glm::ivec2 size{0, 0};
  // From the shape's own origin to the top left corner, y up.
  glm::ivec2 corner{0, 0};
  std::vector<std::uint8_t> values;
};

// One open font file.
class Font {
 public:
  Font(FT_FaceRec_* face, int id);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int Id() const { return id_; }
  // Shapes in font units.
  hb_font_t* Shaper() const { return shaper_; }
  float EmsPerUnit() const;

  // Draws a glyph `stretch` times too wide, with a clear pixel all round. An invisible glyph has no size.
  Coverage Rasterise(unsigned glyph, int pixelsPerEm, int stretch);

 private:
  FT_FaceRec_* face_;
  hb_font_t* shaper_;
  int id_;
  int pixelsPerEm_ = 0;
};

// The system's fonts in the game's order of preference. Their list is read in the background, and none is opened
// before it is needed.
class FontSet {
 public:
  explicit FontSet(std::string mainFamily);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  void SetLanguage(std::string_view tag);

  // The best font that has the character; null if none has.
  Font* FontFor(char32_t character);

 private:
  void SortCandidates();
  Font* Open(const std::string& file, int index);

  std::string mainFamily_;
  std::string cjkFamily_;
  FT_LibraryRec_* library_ = nullptr;
  std::shared_future<_FcConfig*> config_;
  _FcFontSet* candidates_ = nullptr;
  std::map<std::pair<std::string, int>, std::unique_ptr<Font>> open_;
  std::map<char32_t, Font*> chosen_;
};

}  // namespace brakkon
