#pragma once

#include <string_view>

#include "platform/core/color.h"
#include "platform/core/platform.h"

namespace brakkon {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a text is set in its box. A line feed always starts a new line.
struct TextStyle {
  static constexpr float kLineHeight = 1.25f;

  // The height of the em square.
  float size = 24;
  HorizontalAlign align = HorizontalAlign::Center;
  // The middle of a line is the middle of its capitals.
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // How far the outline reaches beyond the letters; a tenth of the size looks right.
  float outline = 0;
  Color outlineColor = Hex(0x10152b);
  bool wrap = false;
  // Makes the text smaller until it fits the box's width and, if it has several lines, its height.
  bool shrinkToFit = true;
  // For a text that is not in the current language: a BCP 47 tag, which picks its regional font. Must outlive the
  // style.
  std::string_view language = {};
};

// What the game may ask of the fonts.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;

  // The size of the text at the style's full size, wrapped at `width` if the style wraps. Each line is
  // `TextStyle::kLineHeight` ems high.
  virtual Vec2 Measure(std::string_view text, const TextStyle& style, float width) = 0;

  // Whether some font can draw each character.
  virtual bool HasGlyphs(std::string_view text) = 0;

  // Takes a BCP 47 tag ("en", "ja", "zh-Hans", "zh-Hant"), which picks the regional forms of Chinese characters and
  // the rules for breaking lines.
  virtual void SetLanguage(std::string_view tag) = 0;
};

inline void SetTextLanguage(std::string_view tag) {
  if (TextMeasurer* fonts = Outside().textMeasurer) fonts->SetLanguage(tag);
}

}  // namespace brakkon
