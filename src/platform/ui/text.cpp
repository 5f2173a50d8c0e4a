/*
 * Measures and draws a label. Measuring uses the platform's fonts if there are any and otherwise
 * an estimate from character counts, so layouts that depend on text size still get an answer.
 */
#include "platform/ui/text.h"

#include <ranges>

#include "platform/graphics/painter.h"
#include "platform/ui/layout.h"

namespace brakkon {
namespace {

constexpr float kAverageAdvance = 0.55f;

// UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts a two-byte letter once.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

// For where there are no fonts.
Vec2 Estimate(std::string_view text, const TextStyle& style, float width) {
  Vec2 size(0);
  for (const auto line : std::views::split(text, '\n')) {
    // At size 20, 30 characters are taken as 330 wide; wrapped at 200 they fill two lines.
    const float length = std::ranges::count_if(line, StartsCharacter) * style.size * kAverageAdvance;
    const bool wraps = style.wrap && width > 0 && length > width;
    size.x = std::max(size.x, wraps ? width : length);
    size.y += (wraps ? std::ceil(length / width) : 1) * style.size * TextStyle::kLineHeight;
  }
  return size;
}

}  // namespace

Vec2 Text::Measure() const {
  TextMeasurer* fonts = Outside().textMeasurer;
  return fonts ? fonts->Measure(text, style, ActualSize().x) : Estimate(text, style, ActualSize().x);
}

float Text::PreferredWidth() const {
  const float room = ActualSize().x;
  // A width of 0 sets no limit here.
  return style.shrinkToFit && room > 0 ? std::min(Measure().x, room) : Measure().x;
}

void Text::Draw(Painter& painter, const Spot& spot) const {
  if (!text.empty()) painter.DrawText(spot.toScreen, spot.rect, text, style, Tint(spot));
}

}  // namespace brakkon
