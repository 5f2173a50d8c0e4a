/*
 * Draws one ability at random from those not yet selected and offers it for an ad. SetOnUI stores
 * the pick in abilityType, which the ad button's callback later grants, and isAdView goes to the
 * log at closing.
 */
#include "screens/run/special_ability_ui_controller.h"

#include <vector>

#include "arsenal/tank_controller.h"
#include "platform/core/random.h"
#include "screens/ability_button_ui_controller.h"
#include "screens/rewarded_ad.h"
#include "screens/run/ability_pool.h"
#include "screens/run/ad_offer_log.h"

namespace brakkon {

void SpecialAbilityUIController::BindButtons() {
  OnClick(adButton, [this] {
    const auto grant = [this] {
      isAdView = true;
      GrantAbility(abilityType);
    };
    ShowRewardedAd({.screen = this, .apply = grant, .finish = [this] { CloseUI(); }});
  });
}

void SpecialAbilityUIController::SetOnUI(Action onClose) {
  std::vector candidates{AbilityType::MultiShot, AbilityType::MinigunDrone, AbilityType::GuardianTurret};
  std::erase_if(candidates, [](AbilityType ability) { return TankController::Instance->IsAbilitySelected(ability); });
  // Leaves before Pick, which is thus handed at least one ability, and before any member changes.
  if (candidates.empty()) {
    Call(onClose);
    return;
  }
  abilityType = Random().Pick(candidates);
  abilityIcon->SetIconSprite(abilityType);
  isAdView = false;
  Open(std::move(onClose));
}

void SpecialAbilityUIController::OnClosing() { LogAdOffer("special_skill", isAdView); }

}  // namespace brakkon
