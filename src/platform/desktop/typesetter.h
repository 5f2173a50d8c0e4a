#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/desktop/font_set.h"
#include "platform/graphics/text_style.h"

struct UBreakIterator;
struct hb_buffer_t;

namespace brakkon {

// Lengths are in ems.
struct ShapedGlyph {
  // Null for a line feed.
  Font* font = nullptr;
  unsigned index = 0;
  // Where its characters start in the UTF-16 text.
  int cluster = 0;
  float advance = 0;
  Vec2 offset;
  bool isSpace = false;
  bool mayStartLine = false;
};

struct TextLine {
  size_t begin = 0;
  size_t end = 0;
  // In ems, without the spaces at its end.
  float width = 0;
};

// A text broken into lines for one box.
struct TextLayout {
  std::vector<ShapedGlyph> glyphs;
  std::vector<TextLine> lines;
  // The style's size, or less if the text had to shrink.
  float size = 0;

  float WidestLine() const;
};

// Turns texts into lines of glyphs, and remembers the recent ones.
class Typesetter : public TextMeasurer {
 public:
  explicit Typesetter(std::string mainFamily = "Play");
  ~Typesetter() override;

  // A side of zero sets no limit. The layout is good until the next call.
  const TextLayout& Layout(std::string_view text, const TextStyle& style, Vec2 box);

  Vec2 Measure(std::string_view text, const TextStyle& style, float width) override;
  bool HasGlyphs(std::string_view text) override;
  void SetLanguage(std::string_view tag) override;

 private:
  struct Limits {
    Vec2 box;
    float size = -1;
    bool wrap = false;
    bool shrink = false;

    bool operator==(const Limits&) const = default;
  };

  struct Entry {
    std::u16string text;
    std::string language;
    TextLayout layout;
    Limits limits;
    bool knowsBreaks = false;
  };

  using Cache = std::unordered_map<std::string, Entry>;

  Entry& Find(std::string_view text, std::string_view language);
  void Shape(Entry& entry);
  void ShapeRun(Entry& entry, Font* font, int begin, int end);
  void MarkBreaks(Entry& entry);
  void Fit(Entry& entry);

  FontSet fonts_;
  std::string language_ = "en";
  hb_buffer_t* buffer_;
  UBreakIterator* breaker_ = nullptr;
  // When `recent_` is full it replaces `older_`, so texts that are no longer shown drop out.
  Cache recent_;
  Cache older_;
};

}  // namespace brakkon
