/*
 * Numbers the languages and gives each its code, which names its text file and is matched against
 * the device's language.
 */
#pragma once

#include <string_view>

#include "data/enum_array.h"

namespace brakkon {

// The numbers are stored in the preferences.
enum class LanguageType {
  English,
  Korean,
  Japaness,
  Chiness_Simplified,
  Chiness_Traditional,
  German,
  Italian,
  Spanish,
  French,
  Indonesian,
  Portuguese,
  Vietnamese,
  Turkish,
  Thai,
  Russian,
  Hindi,
};

inline constexpr int kLanguageCount = ToIndex(LanguageType::Hindi) + 1;

template <typename T>
using PerLanguage = EnumArray<LanguageType, T, kLanguageCount>;

// In the order of LanguageType, because a code's position is turned back into its language.
inline constexpr PerLanguage<std::string_view> languageCode = {
    "en", "ko", "ja", "zh-Hans", "zh-Hant", "de", "it", "es", "fr", "id", "pt", "vi", "tr", "th", "ru", "hi"};

}  // namespace brakkon
