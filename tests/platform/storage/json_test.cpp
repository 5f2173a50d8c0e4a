/*
 * Parses texts, writes them back and compares, which covers reader and writer together. A text
 * that is not JSON gives no value at all, while a number out of range or a value nested too deep
 * is kept as its text. The writer sorts members by name, so expected texts may differ in order
 * from their input.
 */
#include "platform/storage/json.h"

#include <gmock/gmock.h>

#include <string>

namespace brakkon {
namespace {

std::string Nested(int levels, const std::string& inner = "") {
  return std::string(levels, '[') + inner + std::string(levels, ']');
}

// What each text reads as, written back compact; nothing when the text as a whole is refused.
TEST(Json, ReadsWhatTheGameCannotHoldAsThatValueAloneAndRefusesWhatIsNotJson) {
  const std::string deep = Nested(100000, R"({"a": [1, "x"]})");
  // Nesting that is kept as text is still checked: forty levels around a member without its colon
  // refuse the whole text. A lone surrogate written as an escape is replaced, but one in raw UTF-8
  // bytes is refused, as are a cut-off sequence and a code point past U+10FFFF.
  const struct {
    std::string text;
    std::optional<std::string> read;
  } cases[] = {
      {R"({"b": [1, -0, 9223372036854775807], "a": "t"})", R"({"a":"t","b":[1,0,9223372036854775807]})"},
      {"\xEF\xBB\xBF [true, false, null] ", "[true,false,null]"},
      // Numbers that no number type holds keep their text.
      {"[1e999, -1E+999, 1e-999, 1.5, 99999999999999999999]", "[1e999,-1E+999,1e-999,1.5,99999999999999999999]"},
      // A lone surrogate is a replacement character; a pair is one character.
      {R"(["\ud800", "a\uDBFFb", "\udc00\ud83d\ude00", "\ud83d\u0041", "\u00e9\/\t"])",
       "[\"\uFFFD\",\"a\uFFFDb\",\"\uFFFD\U0001F600\",\"\uFFFDA\",\"\u00e9/\\t\"]"},
      {R"("\u0000")", R"("\u0000")"},
      // A value nested too deep is kept as its text, and what stands beside it is read.
      {R"({"x": 1, "deep": )" + Nested(31) + "}", R"({"deep":)" + Nested(31) + R"(,"x":1})"},
      {R"({"x": 1, "deep": )" + Nested(40) + R"(, "y": [2]})", R"({"deep":)" + Nested(40) + R"(,"x":1,"y":[2]})"},
      {R"({"x": 1, "deep": )" + deep + "}", R"({"deep":)" + deep + R"(,"x":1})"},
      // Whatever is not JSON, however deep.
      {R"({"x": 1, "deep": )" + Nested(100000, "1,") + "}", std::nullopt},
      {R"({"x": 1, "deep": )" + Nested(40, R"({"a" 1})") + "}", std::nullopt},
      {Nested(100000).substr(1), std::nullopt},
      {"", std::nullopt},
      {"[1,]", std::nullopt},
      {R"({"a": 1,})", std::nullopt},
      {"[01]", std::nullopt},
      {"[1.]", std::nullopt},
      {"[-]", std::nullopt},
      {"[+1]", std::nullopt},
      {"[tru]", std::nullopt},
      {"[1] [2]", std::nullopt},
      {std::string("[1]\0", 4), std::nullopt},
      {"[\"a\nb\"]", std::nullopt},
      {R"(["\x"])", std::nullopt},
      {R"(["\u12"])", std::nullopt},
      {R"(["\ud800\u12"])", std::nullopt},
      {"[\"\xC3\"]", std::nullopt},
      {"[\"\xED\xA0\x80\"]", std::nullopt},
      {"[\"\xF4\x90\x80\x80\"]", std::nullopt},
      {"[\"unclosed]", std::nullopt},
  };
  for (const auto& [text, read] : cases) {
    // Some texts run to more than 200,000 characters, so a failure shows only the first 60.
    SCOPED_TRACE(text.substr(0, 60));
    const std::optional<Json> value = Json::Parse(text);
    EXPECT_EQ(value ? std::optional(value->Write(Json::Layout::Compact)) : std::nullopt, read);
  }
}

TEST(Json, AMemberGivenTwiceIsKeptEachTimeAndReadAsTheLast) {
  const std::optional<Json> object = Json::Parse(R"({"a": 1, "b": 2, "a": "last"})");
  ASSERT_TRUE(object);
  // Members holds all three entries, but lookup and writing use only the last value of a repeated
  // name.
  ASSERT_EQ(object->Members().size(), 3);
  EXPECT_EQ(object->Members()[0].value.Integer(), 1);
  EXPECT_EQ((*object)["a"].Text(), "last");
  EXPECT_EQ(object->Write(Json::Layout::Compact), R"({"a":"last","b":2})");
}

TEST(Json, WritesEveryTextAsJsonThatReadsBackTheSame) {
  Json object = Json::Object();
  // The length is given because the text ends in a NUL, which a plain literal would lose. The
  // slash and 0x7F are written unescaped.
  object.Add("z", Json(std::string("\"\\/\b\f\n\r\t\x01\x7f\0", 11)));
  object.Add("a", Json::Array());
  Json list = Json::Array();
  list.Add(Json(-5));
  list.Add(Json());
  list.Add(Json::Object());
  object.Add("m", std::move(list));
  // FF, E0, 80 and C3 form no valid UTF-8 here and are replaced one by one, hence three marks in a
  // row and one at the end.
  object.Add("bad", Json(std::string("a\xFF\xE0\x80 b\xC3")));
  const std::string written = object.Write();
  EXPECT_EQ(written,
            "{\n"
            "  \"a\": [],\n"
            "  \"bad\": \"a\uFFFD\uFFFD\uFFFD b\uFFFD\",\n"
            "  \"m\": [\n"
            "    -5,\n"
            "    null,\n"
            "    {}\n"
            "  ],\n"
            "  \"z\": \"\\\"\\\\/\\b\\f\\n\\r\\t\\u0001\x7f\\u0000\"\n"
            "}\n");
  const std::optional<Json> read = Json::Parse(written);
  ASSERT_TRUE(read);
  EXPECT_EQ((*read)["z"].Text(), (object)["z"].Text());
  // The invalid bytes were already replaced in the first writing, so a second round changes
  // nothing.
  EXPECT_EQ(read->Write(), written);
}

}  // namespace
}  // namespace brakkon
