/*
 * Picks a language, loads its XML file into a map from key to text and answers look-ups from that
 * map. Awake settles the language from the stored number or from the device, and ChangeLanguage
 * replaces it later; both store the number and then reload the map. After a change the subscribers
 * are called, so that labels can fetch their text anew. The Localized functions go through
 * Instance and so need a manager that has already woken.
 */
#include "data/localization_parsing_manager.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/utility.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/platform.h"
#include "platform/graphics/text_style.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/storage/xml.h"
#include "services/simple_plug_in.h"

namespace brakkon {
namespace {

constexpr char kLanguageKey[] = "LocalizationIndex";
constexpr char kPlaceholder[] = "*";

// The European Union, the rest of the European Economic Area, and the United Kingdom.
constexpr std::array<std::string_view, 31> kConsentCountries = {
    "at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de", "gr", "hu", "ie", "it", "lv",
    "lt", "lu", "mt", "nl", "pl", "pt", "ro", "sk", "si", "es", "se", "is", "li", "no", "gb"};

LanguageType DeviceLanguage() {
  // A code's position is its language's number: "ja" is found at 2, which is Japaness. A code that
  // is not in the table, such as "nl", gives English.
  const auto code = std::ranges::find(languageCode, SimplePlugIn::GetISOLanguageCode());
  return code == languageCode.end() ? LanguageType::English : static_cast<LanguageType>(code - languageCode.begin());
}

std::string ResourcePath(LanguageType language) {
  return fmt::format("LanguageXML/brakkon_{}.xml", languageCode[language]);
}

}  // namespace

void LocalizationParsingManager::Awake() {
  // The first manager outlives its scene, so a later one gives way and removes its own object.
  if (Instance) {
    Owner().Destroy();
    return;
  }
  BecomeInstance();
  Owner().KeepAcrossScenes();

  // -1 until a language is chosen.
  const int stored = Outside().preferences->GetInt(kLanguageKey, -1, {-1, kLanguageCount - 1});
  currentLanguage = stored == -1 ? DeviceLanguage() : static_cast<LanguageType>(stored);
  // The device's language is stored too, so later launches keep it even if the device's setting
  // changes.
  Outside().preferences->SetInt(kLanguageKey, ToIndex(currentLanguage));
  ParsingXmlLocalizationFile();
}

void LocalizationParsingManager::ParsingXmlLocalizationFile() {
  const std::string path = ResourcePath(currentLanguage);
  // Read and checked before the map is cleared, so a file that fails to parse leaves the previous
  // texts in place.
  const XmlElement root = ParseXml(Outside().resources->ReadText(path), path);
  if (root.children.empty()) throw std::runtime_error(fmt::format("{}: <{}> holds no texts", path, root.name));
  SetTextLanguage(languageCode[currentLanguage]);
  localXmlDic.clear();
  // The texts are the children of the root's first child; further children of the root are not
  // read.
  for (const XmlElement& entry : root.children.front().children) {
    // emplace does not overwrite, so the first text of a repeated key stays.
    if (!localXmlDic.emplace(entry.name, entry.Text()).second) Log("{}: the key {} is repeated", path, entry.name);
  }
}

std::string LocalizationParsingManager::LocalizationText(std::string_view key) const {
  const auto entry = localXmlDic.find(key);
  return entry == localXmlDic.end() ? std::string() : entry->second;
}

std::string LocalizationParsingManager::GetReplaceText(std::string_view key, std::string_view oldValue,
                                                       std::string_view newValue) const {
  return Utility::ReplaceAll(LocalizationText(key), oldValue, newValue);
}

void LocalizationParsingManager::ChangeLanguage(LanguageType language) {
  currentLanguage = language;
  Outside().preferences->SetInt(kLanguageKey, ToIndex(language));
  Outside().preferences->Flush();
  // The new texts must be in the map before the subscribers run, since they look their keys up
  // again.
  ParsingXmlLocalizationFile();
  // On a copy, since subscribers may come and go meanwhile.
  for (const BoundMethod& subscriber : std::vector(onChange)) subscriber();
}

void LocalizationParsingManager::AddOnChange(BoundMethod subscriber) { onChange.push_back(subscriber); }

void LocalizationParsingManager::DeleteOnChange(BoundMethod subscriber) {
  // Searching backwards finds the newest. The base of a reverse iterator lies one past its
  // element, hence the step back: from A, B, A, deleting A leaves A, B. An unknown subscriber
  // changes nothing.
  const auto newest = std::find(onChange.rbegin(), onChange.rend(), subscriber);
  if (newest != onChange.rend()) onChange.erase(std::prev(newest.base()));
}

bool LocalizationParsingManager::IsEUCountry() {
  // The comparison is exact, so the country code has to be in lower case like the table.
  return std::ranges::count(kConsentCountries, SimplePlugIn::GetCountryCode()) > 0;
}

std::string Localized(std::string_view key) { return LocalizationParsingManager::Instance->LocalizationText(key); }

std::string Localized(std::string_view key, std::string_view value) {
  return LocalizationParsingManager::Instance->GetReplaceText(key, kPlaceholder, value);
}

std::string Localized(std::string_view key, int value) { return Localized(key, std::to_string(value)); }

}  // namespace brakkon
