/*
 * Lets the player pick a language and keeps the picker's marks in step with it. SetOnUI marks the
 * language in use; a tap marks the new one and passes it to LocalizationParsingManager.
 */
#include "screens/settings/language_select_ui_controller.h"

#include "data/localization_parsing_manager.h"
#include "platform/ui/text.h"
#include "screens/sprite_change_controller.h"

namespace brakkon {

void LanguageSelectUIController::BindButtons() {
  for (int i = 0; i < kLanguageCount; ++i) {
    // Button i stands for the language with enum value i, copied here because i moves on.
    OnTap(languageButton[i].button, kSilent, [this, language = static_cast<LanguageType>(i)] {
      Mark(language);
      LocalizationParsingManager::Instance->ChangeLanguage(language);
    });
  }
}

void LanguageSelectUIController::SetOnUI() {
  Open();
  Mark(LocalizationParsingManager::Instance->GetCurrentSystemLanguage());
}

void LanguageSelectUIController::Mark(LanguageType current) {
  for (int i = 0; i < kLanguageCount; ++i) languageButton[i].sprite->SetSprite(i == ToIndex(current) ? 0 : 1);
  // In the language's own font, which the button's name already has.
  languageText->text = languageButton[current].name->text;
  languageText->style.language = languageButton[current].name->style.language;
}

}  // namespace brakkon
