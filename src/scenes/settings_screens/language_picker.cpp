/*
 * Builds the language modal: a heading label and a grid with one button per language. The loop
 * index is the language's index throughout, for the name, the code and the controller's slot.
 */
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "scenes/settings_screens/settings_screens.h"
#include "scenes/ui/kit.h"
#include "screens/settings/language_select_ui_controller.h"

namespace brakkon {
namespace {

// Indexed by language, so the order has to match `languageCode`. They are passed as plain text and
// not as keys, so that players find their language whatever the current one is.
constexpr PerLanguage<const char*> kOwnNames{
    "English",  "한국어",           "日本語",    "简体中文",   "繁體中文", "Deutsch", "Italiano", "Español",
    "Français", "Bahasa Indonesia", "Português", "Tiếng Việt", "Türkçe",   "ไทย",     "Русский",  "हिन्दी"};
constexpr int kColumns = 4;

}  // namespace

void BuildLanguagePicker() {
  auto [picker, body, title] =
      AddModal<LanguageSelectUIController>("LanguageSelectUIController", CanvasOrder::Language,
                                           {.size = {1060, 560}, .titleKey = "Language_title", .icon = "ui/language"});
  picker.languageText =
      &AddLabel(body, {}, {{0, 162}, {600, 44}}, {.size = text_size::kHeading, .color = palette::kGold});
  for (int i = 0; i < kLanguageCount; ++i) {
    // The 1.5 centres four columns and has to change with `kColumns`. Index 6 lands at x = 0.5 *
    // 252 = 126, y = 82 - 94 = -12.
    const Vec2 place{(i % kColumns - 1.5f) * 252, 82 - i / kColumns * 94};
    const ButtonParts choice =
        AddButton(body, fmt::format("languageButton{}", i), {place, {236, 78}}, {.text = kOwnNames[i], .textSize = 26});
    // Each label is tied to its own language, as the names on this one screen use several scripts.
    choice.label->style.language = languageCode[i];
    picker.languageButton[i] = {choice, &AddColorSwitch(choice, {ButtonColor::Yellow, ButtonColor::Navy}),
                                choice.label};
  }
}

}  // namespace brakkon
