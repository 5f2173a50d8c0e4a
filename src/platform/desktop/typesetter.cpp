/*
 * Turns UTF-8 text into lines of glyphs and caches the result by language and text. Find shapes a
 * new text once, in units of the font size, so one set of glyphs serves all sizes. Fit then breaks
 * the lines and settles the size, and runs again only when the limits differ from those of the
 * entry's last request. A returned layout belongs to the cache: a later request for the same text
 * can change it, and it goes when its entry does.
 */
#include "platform/desktop/typesetter.h"

#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <limits>
#include <utility>

namespace brakkon {
namespace {

constexpr size_t kRecentTexts = 1024;
constexpr float kShrinkStep = 0.95f;
// Below this share of its size, a wrapped text splits long words rather than shrink on for their sake.
constexpr float kSmallestForWholeWords = 0.6f;
constexpr float kSmallestShare = 0.25f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// A box made to a measured size must hold its text despite rounding.
constexpr float kSlack = 0.01f;
constexpr UChar32 kReplacementCharacter = 0xfffd;

std::u16string ToUtf16(std::string_view text) {
  // UTF-16 never needs more units than UTF-8 needs bytes, so this is room enough; the surplus is
  // cut off below.
  std::u16string wide(text.size(), 0);
  int length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(wide.data(), wide.size(), &length, text.data(), text.size(), kReplacementCharacter, nullptr,
                       &status);
  wide.resize(length);
  return wide;
}

UChar32 NextCharacter(const std::u16string& text, int& position) {
  UChar32 character;
  // The macro checks neither bounds nor surrogate pairs. It relies on the well-formed text that
  // ToUtf16 produces.
  U16_NEXT_UNSAFE(text, position, character);
  return character;
}

bool IsInvisible(UChar32 character) {
  return u_charType(character) == U_CONTROL_CHAR || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Marks and joiners are shaped together with the letter before them.
bool ClingsToPrevious(UChar32 character) { return (U_GET_GC_MASK(character) & U_GC_M_MASK) || IsInvisible(character); }

bool IsHangul(UChar32 character) { return uscript_hasScript(character, USCRIPT_HANGUL); }

// Fills one line from `begin`, and moves `begin` to the start of the next.
TextLine TakeLine(const std::vector<ShapedGlyph>& glyphs, size_t& begin, float limit, bool splitWords) {
  TextLine line{begin, begin};
  TextLine atLastBreak = line;
  float pen = 0;
  // A glyph without a font stands for a control character that ends the line. Widths and the limit
  // are in font sizes, not pixels.
  for (; line.end < glyphs.size() && glyphs[line.end].font; ++line.end) {
    const ShapedGlyph& glyph = glyphs[line.end];
    const bool startsCluster = line.end > begin && glyph.cluster != glyphs[line.end - 1].cluster;
    if (startsCluster && glyph.mayStartLine) atLastBreak = line;
    pen += glyph.advance;
    // Spaces move the pen but neither widen the line nor overflow it. With advances of 1 and a
    // limit of 4, "aaa bb" overflows at the first b, goes back to the break before it, and leaves
    // a line of width 3.
    if (glyph.isSpace) continue;
    const bool hasBreak = atLastBreak.end > begin;
    // Without a break, a word is split only where a cluster starts after the first glyph, so a
    // line takes at least one cluster and the loop in BreakLines moves on. If splitting is not
    // allowed, the word runs past the limit.
    if (pen > limit && (hasBreak || (splitWords && startsCluster))) {
      if (hasBreak) line = atLastBreak;
      begin = line.end;
      return line;
    }
    line.width = pen;
  }
  // Steps over the line feed. At the end of the text this gives one more than the glyph count,
  // which ends BreakLines.
  begin = line.end + 1;
  return line;
}

void BreakLines(TextLayout& layout, float width, bool splitWords) {
  layout.lines.clear();
  // The <= gives an empty text one empty line, and a text that ends in a line feed an empty last
  // line.
  for (size_t begin = 0; begin <= layout.glyphs.size();) {
    layout.lines.push_back(TakeLine(layout.glyphs, begin, width / layout.size, splitWords));
  }
}

// The largest size at which the lines, as they are broken, fit the box.
float SizeThatFits(const TextLayout& layout, Vec2 box) {
  // The widest line is in font sizes, so a box of 200 and a line of 10 allow size 20.
  const float byWidth = layout.WidestLine() > 0 ? box.x / layout.WidestLine() : kUnlimited;
  if (layout.lines.size() == 1) return byWidth;
  return std::min(byWidth, box.y / (layout.lines.size() * TextStyle::kLineHeight));
}

}  // namespace

float TextLayout::WidestLine() const {
  float widest = 0;
  for (const TextLine& line : lines) widest = std::max(widest, line.width);
  return widest;
}

Typesetter::Typesetter(std::string mainFamily) : fonts_(std::move(mainFamily)), buffer_(hb_buffer_create()) {}

Typesetter::~Typesetter() {
  ubrk_close(breaker_);
  hb_buffer_destroy(buffer_);
}

const TextLayout& Typesetter::Layout(std::string_view text, const TextStyle& style, Vec2 box) {
  Entry& entry = Find(text, style.language.empty() ? language_ : style.language);
  const Limits limits{box, style.size, style.wrap, style.shrinkToFit};
  // Stores the new limits and compares the old ones in one go; a repeated request costs only the
  // lookup.
  if (std::exchange(entry.limits, limits) != limits) Fit(entry);
  return entry.layout;
}

Vec2 Typesetter::Measure(std::string_view text, const TextStyle& style, float width) {
  TextStyle fullSize = style;
  // Without shrinking the layout keeps the full size, and a height of zero sets no limit. This
  // uses the same cache entry as Layout, so it can rearrange a layout returned earlier for the
  // same text.
  fullSize.shrinkToFit = false;
  const TextLayout& layout = Layout(text, fullSize, {width, 0});
  return Vec2(layout.WidestLine(), layout.lines.size() * TextStyle::kLineHeight) * style.size;
}

bool Typesetter::HasGlyphs(std::string_view text) {
  const std::u16string wide = ToUtf16(text);
  for (int position = 0; position < std::ssize(wide);) {
    const UChar32 character = NextCharacter(wide, position);
    if (!IsInvisible(character) && !fonts_.FontFor(character)) return false;
  }
  return true;
}

void Typesetter::SetLanguage(std::string_view tag) {
  if (language_ == tag) return;
  language_ = tag;
  // MarkBreaks opens a new breaker for the new language when it first needs one. Clearing the
  // caches ends every layout returned so far.
  ubrk_close(std::exchange(breaker_, nullptr));
  recent_.clear();
  older_.clear();
}

Typesetter::Entry& Typesetter::Find(std::string_view text, std::string_view language) {
  std::string key = std::string(language).append(" ").append(text);
  if (const auto found = recent_.find(key); found != recent_.end()) return found->second;
  // Taken out before the caches turn over, or a known entry would be dropped along with the older
  // ones.
  Cache::node_type known = older_.extract(key);
  // A full cache becomes the older one, and what was older goes. Texts still in use move back when
  // they are found, so nothing has to track the time of use.
  if (recent_.size() >= kRecentTexts) older_ = std::exchange(recent_, {});
  if (known) return recent_.insert(std::move(known)).position->second;

  Entry& entry = recent_[std::move(key)];
  entry.text = ToUtf16(text);
  entry.language = language;
  Shape(entry);
  return entry;
}

void Typesetter::Shape(Entry& entry) {
  fonts_.SetLanguage(entry.language);
  Font* runFont = nullptr;
  int runBegin = 0;
  for (int next = 0; next < std::ssize(entry.text);) {
    const int position = next;
    const UChar32 character = NextCharacter(entry.text, next);
    Font* font = nullptr;
    if (u_charType(character) != U_CONTROL_CHAR) {
      font = runFont && ClingsToPrevious(character) ? runFont : fonts_.FontFor(character);
      // The main font shows its empty box for a character that no font has.
      if (!font) font = fonts_.FontFor(' ');
    }
    // Shapes the run that ends here before the line feed is added, which keeps the glyphs in text
    // order. A control character has no font and so ends a run without joining one.
    if (font != runFont) ShapeRun(entry, std::exchange(runFont, font), std::exchange(runBegin, position), position);
    if (character == '\n') entry.layout.glyphs.push_back({.cluster = position});
  }
  ShapeRun(entry, runFont, runBegin, entry.text.size());
}

void Typesetter::ShapeRun(Entry& entry, Font* font, int begin, int end) {
  if (!font) return;
  hb_buffer_clear_contents(buffer_);
  // HarfBuzz gets the whole text with a range, so it sees the letters around the run, and clusters
  // index the entry's text rather than the run.
  hb_buffer_add_utf16(buffer_, reinterpret_cast<const uint16_t*>(entry.text.data()), entry.text.size(), begin,
                      end - begin);
  hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer_, hb_language_from_string(entry.language.c_str(), -1));
  // Fills in only what is still unset, here the script; direction and language stay as given.
  hb_buffer_guess_segment_properties(buffer_);
  hb_shape(font->Shaper(), buffer_, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer_, nullptr);
  const float scale = font->EmsPerUnit();
  for (unsigned i = 0; i < count; ++i) {
    entry.layout.glyphs.push_back({.font = font,
                                   .index = infos[i].codepoint,
                                   .cluster = static_cast<int>(infos[i].cluster),
                                   .advance = places[i].x_advance * scale,
                                   .offset = Vec2(places[i].x_offset, places[i].y_offset) * scale,
                                   .isSpace = u_isWhitespace(entry.text[infos[i].cluster]) != 0});
  }
}

void Typesetter::MarkBreaks(Entry& entry) {
  // Done at most once per entry, and only for a text that has to wrap.
  if (std::exchange(entry.knowsBreaks, true)) return;
  UErrorCode status = U_ZERO_ERROR;
  // The strict rules keep small kana and the long vowel mark off the start of a line.
  if (!breaker_) breaker_ = ubrk_open(UBRK_LINE, (language_ + "@lb=strict").c_str(), nullptr, 0, &status);
  if (!breaker_) return;
  const std::u16string& text = entry.text;
  ubrk_setText(breaker_, text.data(), text.size(), &status);
  for (ShapedGlyph& glyph : entry.layout.glyphs) {
    const int at = glyph.cluster;
    // Korean may break between any two syllables, but reads better in whole words.
    const bool insideKoreanWord = at > 0 && IsHangul(text[at]) && u_isalnum(text[at - 1]);
    glyph.mayStartLine = !insideKoreanWord && ubrk_isBoundary(breaker_, at);
  }
}

void Typesetter::Fit(Entry& entry) {
  const Limits& limits = entry.limits;
  TextLayout& layout = entry.layout;
  // A side of zero or less means no limit.
  const Vec2 box{limits.box.x > 0 ? limits.box.x + kSlack : kUnlimited,
                 limits.box.y > 0 ? limits.box.y + kSlack : kUnlimited};
  layout.size = limits.size;
  // Only the text's own line feeds break it here. Text that already fits never needs the break
  // rules.
  BreakLines(layout, kUnlimited, /*splitWords=*/false);

  if (limits.wrap && layout.WidestLine() * layout.size > box.x) {
    MarkBreaks(entry);
    for (;; layout.size *= kShrinkStep) {
      // When shrinking, whole words are kept down to 0.6 of the size: from 20, the tenth step
      // gives 11.97, below 12, and long words are split from there on. After 28 steps the size is
      // below a quarter and the search gives up. Without shrinking one pass is enough.
      BreakLines(layout, box.x, !limits.shrink || layout.size < limits.size * kSmallestForWholeWords);
      if (!limits.shrink || layout.size <= SizeThatFits(layout, box) || layout.size < limits.size * kSmallestShare)
        break;
    }
  }
  if (limits.shrink) layout.size = std::min(layout.size, SizeThatFits(layout, box));
}

}  // namespace brakkon
