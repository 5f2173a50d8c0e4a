/*
 * Checks how text is turned into glyphs and lines, using the fonts on the machine. Layout gives
 * glyphs and lines, and Measure gives a size; comparing one with the other avoids fixed widths,
 * which would depend on the font.
 */
#include "platform/desktop/typesetter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/core/log.h"
#include "support/log_lines.h"

namespace brakkon {
namespace {

TEST(Typesetter, HasGlyphsForEveryScriptOfTheGame) {
  Typesetter typesetter;
  for (const char* text :
       {"Größe\nİşçi", "Nâng cấp đạn", "Улучшение", "강화", "戦車の強化", "战车", "戰車", "ปืนใหญ่", "शक्ति"}) {
    EXPECT_TRUE(typesetter.HasGlyphs(text)) << text;
    // Index 0 is a font's sign for a missing glyph. Entries without a font are let through.
    for (const ShapedGlyph& glyph : typesetter.Layout(text, {}, {}).glyphs) EXPECT_TRUE(glyph.index || !glyph.font);
  }
  EXPECT_FALSE(typesetter.HasGlyphs("a\U0003fffd"));
  EXPECT_EQ(typesetter.Layout("क्ष", {}, {}).glyphs.size(), 1u) << "three characters join into one letter";
}

TEST(Typesetter, TheLanguagePicksTheRegionalForm) {
  Typesetter typesetter;
  std::set<unsigned> forms;
  for (const char* tag : {"ja", "zh-Hans", "zh-Hant"}) {
    // The typesetter still has its earlier language here, so the style's tag has to prevail. Once
    // the same tag is set as the language, a plain style has to give the same glyph.
    const unsigned inAnotherLanguage = typesetter.Layout("骨", {.language = tag}, {}).glyphs.at(0).index;
    typesetter.SetLanguage(tag);
    EXPECT_EQ(typesetter.Layout("骨", {}, {}).glyphs.at(0).index, inAnotherLanguage) << tag;
    forms.insert(inAnotherLanguage);
  }
  EXPECT_EQ(forms.size(), 3u);
}

TEST(Typesetter, BreaksLinesWhereTheLanguageAllows) {
  struct Case {
    const char* text;
    // The box is just wide enough for this.
    const char* room;
    const char* firstLine;
  };
  const Case cases[] = {{"one two three", "one two th", "one two"},
                        {"one\ntwo", "one two", "one"},
                        {"unbreakable", "unbre", "unbre"},
                        {"戦車強化。次", "戦車強化", "戦車強"},
                        {"탱크 업그레이드", "탱크 업그레이", "탱크"},
                        {"ภาษาไทย", "ภาษาไท", "ภาษา"}};
  Typesetter typesetter;
  // Shrinking would make the text fit in another way and change the widths compared.
  const TextStyle style{.wrap = true, .shrinkToFit = false};
  for (const Case& test : cases) {
    // One pixel to spare keeps rounding from pushing the last character out.
    const float room = typesetter.Measure(test.room, style, 0).x + 1;
    const float expected = typesetter.Measure(test.firstLine, style, 0).x;
    const TextLayout& layout = typesetter.Layout(test.text, style, {room, 0});
    // The width of a line is given for a font size of 1, so it is scaled up first.
    EXPECT_NEAR(layout.lines.at(0).width * style.size, expected, 1) << test.text;
  }
}

TEST(Typesetter, AMissingFontGivesTheNextBestAndALogLine) {
  LogLines log;
  Typesetter typesetter("No Such Family");
  // The last byte is not valid UTF-8 and must not keep the rest from being measured.
  EXPECT_GT(typesetter.Measure("Tank \xff", {}, 0).x, 0);
  EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("No Such Family")));
}

}  // namespace
}  // namespace brakkon
