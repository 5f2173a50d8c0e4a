#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/bound_method.h"
#include "data/language.h"
#include "platform/core/component.h"

namespace brakkon {

// Every text of the game, by key, in the player's language: the device's on a first launch, then the chosen one.
class LocalizationParsingManager : public Component, public Singleton<LocalizationParsingManager> {
 public:
  using LanguageType = brakkon::LanguageType;

  void Awake() override;

  bool HasText(std::string_view key) const { return localXmlDic.contains(key); }
  // Both give the empty text for a key that the language lacks.
  std::string LocalizationText(std::string_view key) const;
  std::string GetReplaceText(std::string_view key, std::string_view oldValue, std::string_view newValue) const;

  // Stores the choice for good and tells the subscribers, oldest first.
  void ChangeLanguage(LanguageType language);
  LanguageType GetCurrentSystemLanguage() const { return currentLanguage; }

  void AddOnChange(BoundMethod subscriber);
  // Removes the newest equal subscriber.
  void DeleteOnChange(BoundMethod subscriber);

  // Whether the device is in a country that asks for consent to the use of personal data.
  static bool IsEUCountry();

  LanguageType currentLanguage = LanguageType::English;

 private:
  void ParsingXmlLocalizationFile();

  std::map<std::string, std::string, std::less<>> localXmlDic;
  std::vector<BoundMethod> onChange;
};

// The text of a key in the current language; the other two put a value in place of its "*".
std::string Localized(std::string_view key);
std::string Localized(std::string_view key, std::string_view value);
std::string Localized(std::string_view key, int value);

}  // namespace brakkon
