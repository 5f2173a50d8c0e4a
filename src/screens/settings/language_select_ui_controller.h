#pragma once

#include "data/language.h"
#include "screens/panel_controller.h"

namespace brakkon {

class SpriteChangeController;
class Text;

// The language picker. A tap switches the whole game at once.
class LanguageSelectUIController : public Screen<LanguageSelectUIController> {
 public:
  struct Choice {
    Button* button = nullptr;
    // Look 0 marks the current language, look 1 the others.
    SpriteChangeController* sprite = nullptr;
    Text* name = nullptr;
  };

  void SetOnUI();

  PerLanguage<Choice> languageButton;
  Text* languageText = nullptr;

 private:
  void BindButtons() override;
  void Mark(LanguageType current);
};

}  // namespace brakkon
