/*
 * Fills the widgets of one ability from its index, which also picks the icon, the text keys and
 * the grade. The tap handler is bound once in Awake and looks up onClick at each tap, so
 * SetOnClick may come later or replace an earlier action.
 */
#include "screens/ability_button_ui_controller.h"

#include "data/constants.h"
#include "data/localization_text_setting.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "screens/sprite_change_controller.h"
#include "screens/tap_sound.h"

namespace brakkon {

std::string AbilityNameKey(AbilityType ability) { return fmt::format("skill_{}_title", ToIndex(ability)); }

std::string AbilityInfoKey(AbilityType ability) { return fmt::format("skill_{}_txt", ToIndex(ability)); }

void AbilityButtonUIController::Awake() {
  // Without a button on the object, the ability is for display only.
  if (Button* button = Owner().Get<Button>()) {
    OnTap(button, ClickIf([this] { return static_cast<bool>(onClick); }), [this] { Call(onClick); });
  }
}

void AbilityButtonUIController::SetIconSprite(brakkon::AbilityType abilityType) {
  AbilityType = abilityType;
  // Indices from kRunAbilityCount upwards are unique, those below it common; the flag then serves
  // as index 0 or 1 into the grade colours.
  const bool isUnique = ToIndex(abilityType) >= kRunAbilityCount;
  const Color gradeColor = Constants::abilityGradeColor[isUnique];
  iconSprite->SetSprite(ToIndex(abilityType));
  nameText->ChangeKey(AbilityNameKey(abilityType));
  nameText->text->color = gradeColor;
  if (gradeText) {
    gradeText->ChangeKey(isUnique ? "skill_unique" : "skill_common");
    gradeText->text->color = gradeColor;
  }
  if (infoText) infoText->ChangeKey(AbilityInfoKey(abilityType));
}

}  // namespace brakkon
