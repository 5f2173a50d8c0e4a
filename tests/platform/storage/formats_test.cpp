/*
 * Feeds well-formed and broken text to the Base64, XML and settings readers. Base64 reports
 * failure through an unset result, the other two through a runtime_error whose message says where
 * or what.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/storage/base64.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings.h"
#include "platform/storage/xml.h"

namespace brakkon {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Base64, RoundTripsAndRefusesMalformedText) {
  const std::pair<const char*, const char*> kCases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
  for (const auto& [plain, encoded] : kCases) {
    EXPECT_EQ(EncodeBase64(ToBytes(plain)), encoded);
    // A trailing line break is accepted, and empty text decodes to no bytes, which is a success
    // and not a refusal.
    EXPECT_EQ(DecodeBase64(std::string(encoded) + "\r\n"), ToBytes(plain));
  }
  for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9!", "Zm9v="}) {
    EXPECT_FALSE(DecodeBase64(text)) << text;
  }
}

TEST(Xml, SkipsCommentsAndNamesTheLineAtFault) {
  const XmlElement root = ParseXml("<?xml version='1.0'?><r><!-- c --><a>1 &amp; <![CDATA[<2>]]></a><b/></r>", "x");
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(root.Find("a")->Text(), "1 & <2>");
  EXPECT_EQ(root.Find("c"), nullptr);
  EXPECT_THAT([] { ParseXml("<r>\n<a></b>\n</r>", "tank.xml"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("tank.xml, line 2")));
}

TEST(Xml, KeepsTheTextInOrderAndRefusesNestingPastTheBound) {
  const XmlElement root = ParseXml("<r>a<b>b<c>c</c>d<c/>e</b>f</r>", "x");
  EXPECT_EQ(root.Text(), "abcdef");
  EXPECT_EQ(root.Find("b")->Text(), "bcde");

  // Built as deep as the bound allows, and then a player's edit far past it.
  const auto nested = [](int levels, const std::string& inside) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += "<n>\n";
    text += inside;
    for (int i = 0; i < levels; ++i) text += "</n>";
    return text;
  };
  // The white space between the outer tags is dropped; the innermost newline survives because it
  // belongs to the same run of text as "deep".
  EXPECT_EQ(ParseXml(nested(kDeepestXmlNesting, "deep"), "x").Text(), "\ndeep");
  // Both depths must give the same message: parsing ends at the ninth opening tag, however much
  // follows.
  for (int levels : {kDeepestXmlNesting + 1, 50'000}) {
    EXPECT_THAT([&] { ParseXml(nested(levels, std::string(1'000'000, 't')), "tank.xml"); },
                ThrowsMessage<std::runtime_error>(testing::StrEq("tank.xml, line 9: elements nest more than 8 deep")));
  }
}

TEST(Settings, NamesWhatIsMissing) {
  Resources resources("nowhere");
  const auto load = [&] { LoadSettings(resources); };
  EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("nowhere/settings.json")));
  // Replace supplies the text without a file, so loading gets past the first error and fails on a
  // member.
  resources.Replace("settings.json", R"({"applicationId": "a", "gameId": 7})");
  EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("gameId")));
}

}  // namespace
}  // namespace brakkon
