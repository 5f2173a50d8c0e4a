/*
 * Fills the talent popup and picks one of its three layouts. The list from AbilitiesOf decides: an
 * empty one leaves a text alone, unless the talent is EarthquakeTank, which has the tank layout.
 * Describe then writes the text into the label of the layout in use.
 */
#include "screens/lobby/talent_info_ui_controller.h"

#include <vector>

#include "data/localization_text_setting.h"
#include "data/user_config.h"
#include "data/user_data.h"
#include "data/utility.h"
#include "platform/core/format.h"
#include "screens/ability_button_ui_controller.h"
#include "screens/sprite_change_controller.h"

namespace brakkon {
namespace {

// A list may hold three entries at most, as abilityUI has three widgets and further ones would not
// be shown.
std::vector<AbilityType> AbilitiesOf(TalentType talent) {
  using enum AbilityType;
  switch (talent) {
    case TalentType::ReinforceDrone:
      return {MinigunDrone, RadiationBulletDrone, GuardianTurret};
    case TalentType::ReinforceShield:
      return {Shield, LightningShield};
    case TalentType::ReinforceBuffSystem:
      return {EscapeSystem, Rampage, Frenzy};
    case TalentType::MultiShuriken:
      return {Shuriken, RevolveShuriken, BouncingShuriken};
    default:
      return {};
  }
}

// A talent of several levels has no figure to show until the first is researched.
void Describe(TalentType talent, LocalizationTextSetting& label) {
  const UserConfig& config = *UserConfig::Instance;
  // At level 0, a talent with five levels gets the default text, while one with a single level
  // shows its figure even before it is researched.
  const bool hasFigure = UserData::Instance->GetTalentLevel(talent) != 0 || config.technologyMaxLevel[talent] < 2;
  label.ChangeKey(fmt::format("Tech_{}_{}", ToIndex(talent), hasFigure ? "text" : "default"));
  if (hasFigure) label.SetReplacedText("*", Utility::GetFloatString(config.GetTalentTotal(talent)));
}

}  // namespace

void TalentInfoUIController::BindButtons() {
  OnClick(okButton, [this] { CloseUI(); });
}

void TalentInfoUIController::SetOnUI(TalentType talentType) {
  Open();
  titleText->ChangeKey(fmt::format("Tech_{}_title", ToIndex(talentType)));
  talentIcon->SetSprite(ToIndex(talentType));

  const std::vector<AbilityType> abilities = AbilitiesOf(talentType);
  const bool isTank = talentType == TalentType::EarthquakeTank;
  tankUI->SetActive(isTank);
  multiSynergyAnchor->SetActive(!abilities.empty());
  SetShown(singleSynergyInfoText, !isTank && abilities.empty());
  // The tank layout gets no text or ability icons from here.
  if (isTank) return;

  Describe(talentType, abilities.empty() ? *singleSynergyInfoText : *multiSynergyInfoText);
  for (size_t i = 0; i < abilityUI.size(); ++i) {
    // With two abilities the third widget is hidden, and its index never reaches the list.
    SetShown(abilityUI[i], i < abilities.size());
    if (i < abilities.size()) abilityUI[i]->SetIconSprite(abilities[i]);
  }
}

}  // namespace brakkon
