/*
 * Checks how the language is chosen, stored and applied to labels, and which countries count as
 * European. Each test starts a HeadlessGame with its own preferences, resources or device answers
 * before adding the manager, since those inputs decide what the manager finds. Labels then take
 * their texts from it at their start and again on a change.
 */
#include <gtest/gtest.h>

#include "data/localization_parsing_manager.h"
#include "data/localization_text_setting.h"
#include "platform/ui/text.h"
#include "support/headless_game.h"

namespace brakkon {
namespace {

LocalizationParsingManager& AddManager() { return NewObject("Texts").Add<LocalizationParsingManager>(); }

LocalizationTextSetting& AddLabel(const std::string& key) {
  // The text "from the scene" marks a label that localization has not touched.
  Object& object = NewObject("Label");
  object.Add<Text>("from the scene");
  return object.Add<LocalizationTextSetting>(key);
}

TEST(Localization, TheStoredLanguageWinsAndOtherwiseTheDevices) {
  const struct {
    std::string locale;
    // -1 stands for no choice, so the device's locale decides. 15 is Hindi and beats a German
    // device, whereas 16 is no language and falls back to the locale.
    int stored;
    LanguageType expected;
  } cases[] = {
      {"pt_BR", -1, LanguageType::Portuguese}, {"zh_TW_#Hant", -1, LanguageType::Chiness_Traditional},
      {"zh", -1, LanguageType::English},       {"de_DE", 15, LanguageType::Hindi},
      {"de_DE", 16, LanguageType::German},
  };
  for (const auto& [locale, stored, expected] : cases) {
    HeadlessGame game({.preferences = {{"LocalizationIndex", stored}}, .scripts = {.locale = locale}});
    EXPECT_EQ(AddManager().currentLanguage, expected) << locale;
    // The outcome is written back, also when it came from the device or replaced an unusable
    // number.
    EXPECT_EQ(game.GetPreferences().GetInt("LocalizationIndex"), ToIndex(expected));
    EXPECT_TRUE(LocalizationParsingManager::Instance->HasText("Button_Ok"));
  }
}

TEST(Localization, LabelsFollowAChangeOfLanguageThatSurvivesAKill) {
  HeadlessGame game(
      {.resources = {
           {"LanguageXML/brakkon_en.xml", "<a><b><yes>Yes</yes><!-- c --><yes>Aye</yes><of>* of *</of></b></a>"},
           {"LanguageXML/brakkon_de.xml", "<a><b><yes>Ja</yes><of>* von *</of></b></a>"},
       }});
  auto& texts = AddManager();
  // The repeated key is logged and its first text, "Yes", is the one kept.
  EXPECT_TRUE(game.Logged("yes is repeated"));
  auto& plain = AddLabel("yes");
  auto& counted = AddLabel("of");
  auto& missing = AddLabel("absent");
  missing.Owner().name = "Missing";
  // Its screen gives it a key only once the label has started.
  auto& keyless = AddLabel("");
  auto& gone = AddLabel("yes");
  // Set before the label starts, and kept for later languages. Each asterisk of "* of *" becomes
  // "3*", and the asterisks thus put in are not replaced again.
  counted.SetReplacedText("*", "3*");
  game.Step();
  EXPECT_EQ(plain.text->text, "Yes");
  EXPECT_EQ(counted.text->text, "3* of 3*");
  EXPECT_EQ(keyless.text->text, "from the scene");
  keyless.ChangeKey("of");
  EXPECT_EQ(keyless.text->text, "* of *");

  // The change of language that follows must cope with a label that has since been destroyed.
  gone.Owner().Destroy();
  game.Step();
  texts.ChangeLanguage(LanguageType::German);
  EXPECT_EQ(plain.text->text, "Ja");
  EXPECT_EQ(counted.text->text, "3* von 3*");
  EXPECT_EQ(keyless.text->text, "* von *");
  EXPECT_EQ(missing.text->text, "from the scene");
  // Once at its start and once at the change; the keyless label says nothing.
  EXPECT_EQ(game.CountLogged("No text for the key"), 2);
  EXPECT_EQ(game.CountLogged("No text for the key \"absent\" on Missing"), 2);

  // A kill gives no orderly end, so the choice must have been stored at the change itself.
  game.Restart(HeadlessGame::Ending::Kill);
  EXPECT_EQ(AddManager().currentLanguage, LanguageType::German);
}

TEST(Localization, ConsentIsAskedInEuropeOnly) {
  // NO is Norway, which is outside the EU yet counts here; an unknown country does not.
  for (const auto& [country, isEuropean] : {std::pair{"NO", true}, {"US", false}, {"", false}}) {
    HeadlessGame game({.scripts = {.country = country}});
    EXPECT_EQ(LocalizationParsingManager::IsEUCountry(), isEuropean) << country;
  }
}

}  // namespace
}  // namespace brakkon
