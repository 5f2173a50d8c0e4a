/*
 * Holds the shipped language files against each other and against the keys that the game asks for.
 * Keys come from three places: labels on live canvases, names composed from numbers, and quoted
 * words in the sources; their union must equal the English file, and each other language must
 * equal English. The remaining tests switch the language in a running game and look at the log or
 * at the visible texts. The helpers that read canvases or UserConfig::Instance need a HeadlessGame
 * that has already reached the lobby.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "data/localization_parsing_manager.h"
#include "data/localization_text_setting.h"
#include "data/user_config.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/typesetter.h"
#include "platform/storage/xml.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "screens/ability_button_ui_controller.h"
#include "screens/lobby/tank_facts.h"
#include "support/fixtures.h"
#include "support/player.h"
#include "support/records.h"

namespace brakkon {
namespace {

using Keys = std::set<std::string>;
using Texts = std::map<std::string, std::string>;

// Reads the children of the root's first child as key and text. A repeated key fails the test, and
// emplace keeps the first text.
Texts ReadTexts(std::string_view code) {
  const std::string path = fmt::format("LanguageXML/brakkon_{}.xml", code);
  const XmlElement root = ParseXml(Resources(FindResourceFolder()).ReadText(path), path);
  Texts texts;
  for (const XmlElement& entry : root.children.at(0).children) {
    EXPECT_TRUE(texts.emplace(entry.name, entry.Text()).second) << path << " repeats " << entry.name;
  }
  return texts;
}

template <class T>
void Collect(const Object& object, std::vector<T*>& found) {
  // Walks depth first, parent before children, so the order of the result follows the object tree.
  if (T* component = object.Get<T>()) found.push_back(component);
  for (const Object* child : object.Children()) Collect(*child, found);
}

Keys KeysOnLabels() {
  std::vector<LocalizationTextSetting*> labels;
  // Disabled canvases are included, since labels on closed screens need their texts too.
  for (const Canvas* canvas : Canvas::All()) Collect(canvas->Owner(), labels);
  Keys keys;
  for (const LocalizationTextSetting* label : labels) keys.insert(label->key);
  // Labels that receive their key later still hold an empty one here.
  keys.erase("");
  return keys;
}

// The keys that the screens put together from a number.
Keys ComposedKeys() {
  Keys keys;
  for (int i = 0; i <= ToIndex(AbilityType::PathOfFrost); ++i) {
    const auto ability = static_cast<AbilityType>(i);
    if (ability != AbilityType::Count) keys.insert({AbilityNameKey(ability), AbilityInfoKey(ability)});
  }
  for (int i = 0; i < kTankCount; ++i) keys.insert(TankNameKey(static_cast<TankType>(i)));
  for (int i = 0; i < kModeLevelCount; ++i) keys.insert(fmt::format("Enterinfo_0{}", i + 1));
  for (int i = 0; i < kTalentCount; ++i) {
    keys.insert({fmt::format("Tech_{}_title", i), fmt::format("Tech_{}_text", i)});
    // A talent with a single level has no "_default" text, so that key is expected just for those
    // with more.
    if (UserConfig::Instance->technologyMaxLevel[i] > 1) keys.insert(fmt::format("Tech_{}_default", i));
  }
  return keys;
}

// "Popup_title" gives "Popup_". Without an underscore, find returns npos, npos + 1 wraps to 0 and
// the group is empty.
std::string GroupOf(const std::string& key) { return key.substr(0, key.find('_') + 1); }

// A quoted word counts as a key if it is one, if it is looked up on the spot, or if it is in a group of keys such as
// "Popup_". Groups in lower case share their names with sounds and settings, so they prove nothing.
Keys KeysInSources(const Texts& english) {
  Keys groups;
  for (const auto& [key, text] : english) {
    if (std::isupper(key.front())) groups.insert(GroupOf(key));
  }
  Keys keys;
  for (const auto& file : std::filesystem::recursive_directory_iterator(FixturePath("../../src"))) {
    if (!file.is_regular_file()) continue;
    std::ifstream source(file.path());
    // Splitting at quotation marks yields the text outside and inside quotes in turn. For
    // Localized("Key") the piece before the word Key ends in "Localized(", which is how a lookup
    // is recognised even if English lacks the key.
    for (std::string before, word; std::getline(source, word, '"'); before = word) {
      // The parameter is an unsigned char because std::isalnum is undefined for negative values,
      // which bytes beyond ASCII can have.
      const bool isName = std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
      const bool isLookedUp = before.ends_with("Localized(") || before.ends_with("ChangeKey(");
      if (isName && (english.contains(word) || isLookedUp || groups.contains(GroupOf(word)))) keys.insert(word);
    }
  }
  return keys;
}

// Returns just what a player can see: the canvas, the label and the label's object must all be
// switched on.
std::vector<std::string> ShownTexts() {
  std::vector<Text*> labels;
  for (const Canvas* canvas : Canvas::All()) {
    if (canvas->Enabled()) Collect(canvas->Owner(), labels);
  }
  std::vector<std::string> shown;
  for (const Text* label : labels) {
    if (label->Enabled() && label->Owner().IsActive()) shown.push_back(label->text);
  }
  return shown;
}

// The shipped texts of a language, less one key.
std::string TextsWithout(std::string_view code, const std::string& key) {
  std::string texts = Resources(FindResourceFolder()).ReadText(fmt::format("LanguageXML/brakkon_{}.xml", code));
  // Cuts from the opening tag through the closing one, so the rest stays well-formed XML. If the
  // key is not there, the expectation reports it and erase then throws, because start is npos.
  const size_t start = texts.find("<" + key + ">");
  const std::string closing = "</" + key + ">";
  const size_t end = texts.find(closing, start);
  EXPECT_NE(end, std::string::npos) << key;
  return texts.erase(start, end + closing.size() - start);
}

// Labels that their screens fill in later, such as every ability's name, say nothing at a launch or a change of
// language; a label whose key the language lacks is still reported.
TEST(LanguageResources, OnlyALabelWhoseKeyTheLanguageLacksIsReportedAndByItsKey) {
  constexpr char kReported[] = "No text for the key";
  HeadlessGame game({.boot = true, .resources = {{"LanguageXML/brakkon_de.xml", TextsWithout("de", "Lobby_play")}}});
  Player player(game);
  player.GoToLobby();
  EXPECT_EQ(game.CountLogged(kReported), 0);

  player.Tap("settingButton");
  player.Tap("languageButton");
  player.Tap(fmt::format("languageButton{}", ToIndex(LanguageType::German)));
  // The play buttons of the lobby, the challenge lobby and the promotion popup.
  EXPECT_EQ(game.CountLogged("No text for the key \"Lobby_play\" on Text"), 3);
  // The total equals the count for Lobby_play, so no other label was reported.
  EXPECT_EQ(game.CountLogged(kReported), 3);
}

TEST(LanguageResources, EnglishHasExactlyTheKeysThatTheGameUses) {
  HeadlessGame game(Saved(RichRecord()));
  // Starting the game fills the canvases and the config from which the keys are gathered next.
  Player(game).GoToLobby();
  const Texts english = ReadTexts("en");
  Keys used = KeysOnLabels();
  used.merge(ComposedKeys());
  used.merge(KeysInSources(english));

  for (const std::string& key : used) EXPECT_TRUE(english.contains(key)) << "English lacks " << key;
  for (const auto& [key, text] : english) EXPECT_TRUE(used.contains(key)) << "nothing uses " << key;
}

TEST(LanguageResources, EveryLanguageHasEnglishsKeysAndPlaceholdersAndCanBeDrawn) {
  const Texts english = ReadTexts("en");
  Typesetter fonts;
  for (const std::string_view code : languageCode) {
    SCOPED_TRACE(code);
    fonts.SetLanguage(code);
    // Not const, because texts[key] below adds an empty text for a missing key, which is then
    // reported as lacking. Such additions are English keys, so the closing loop does not trip over
    // them.
    Texts texts = ReadTexts(code);
    for (const auto& [key, reference] : english) {
      const std::string& text = texts[key];
      EXPECT_FALSE(text.empty()) << "lacks " << key;
      // The number of asterisks must match, while their places in the sentence may differ.
      EXPECT_EQ(std::ranges::count(text, '*'), std::ranges::count(reference, '*')) << key;
      EXPECT_TRUE(fonts.HasGlyphs(text)) << key;
    }
    for (const auto& [key, text] : texts) EXPECT_TRUE(english.contains(key)) << "only this language has " << key;
  }
}

TEST(LanguageResources, AfterAChangeTheScreenReadsAsIfTheGameHadStartedInThatLanguage) {
  // Both runs take the same taps and end in Russian; they differ just in the language stored
  // beforehand. Any text that the change failed to refresh would make the lists unequal.
  const auto pickRussianFrom = [](LanguageType start) {
    UserData record = RichRecord();
    record.remainDoubleTime = 600;
    HeadlessGame game(Saved(record, {.preferences = {{"LocalizationIndex", ToIndex(start)}}}));
    Player player(game);
    player.GoToLobby();
    player.Tap("settingButton");
    player.Tap("languageButton");
    player.Tap(fmt::format("languageButton{}", ToIndex(LanguageType::Russian)));
    return ShownTexts();
  };
  EXPECT_EQ(pickRussianFrom(LanguageType::English), pickRussianFrom(LanguageType::Russian));
}

}  // namespace
}  // namespace brakkon
