/*
 * Builds three modals about abilities: picking one from several offers, announcing a newly
 * unlocked one, and offering a starter ability behind a reward button. Each builder makes its
 * modal, fills the body and stores the changing widgets on that modal's controller. The modals
 * share no state, so they can be built in any order. Names and descriptions that depend on the
 * ability start without a key and are set when the screen is used.
 */
#include "scenes/run_screens/pieces.h"
#include "scenes/run_screens/run_screens.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/kit.h"
#include "screens/run/ability_select_ui_controller.h"
#include "screens/run/ability_unlock_ui_controller.h"
#include "screens/run/special_ability_ui_controller.h"

namespace brakkon {

void BuildAbilityPick() {
  constexpr float kCardY = 42;
  constexpr float kCardStep = 272;
  constexpr float kDealInterval = 0.07f;
  auto [pick, body, title] = AddModal<AbilitySelectUIController>("AbilitySelectUIController", CanvasOrder::AbilityPick,
                                                                 {.closeButton = false});

  Row& where = AddWidget<Row>(body, "Labels", {{0, 294}, {900, 32}}, 20.0f);
  pick.labels = AddRunLabels(where, 23);
  // Added to the same row after the run labels, so it takes its place behind them.
  pick.extraGoldModeText =
      AddKeyLabel(where, "Extra_gold_title", {.size = where.size}, {.size = 23, .color = palette::kGold}).text;
  AddKeyLabel(body, "Ability_select_title", {{0, 244}, {900, 64}}, {.size = text_size::kLarge, .outlined = true});

  for (int slot = 0; slot < AbilitySelectUIController::kOfferCount; ++slot) {
    // Slot 1 is the centre, so three cards stand at -272, 0 and 272. Another offer count would
    // need a different offset to stay centred.
    pick.abilityButton[slot] =
        &AddAbilityCard(body, "abilityButton" + std::to_string(slot), {(slot - 1) * kCardStep, kCardY});
    // Each card starts 0.07 after the one before, so the third waits 0.14.
    SpringIn(*pick.abilityButton[slot], kDealInterval * slot);
  }
  // One frame serves all the cards and reaches 10 units past a card at the sides, 9 above and
  // below. It starts at the middle of the body while the cards are at height 42, so it must be
  // moved before it marks one.
  pick.selectedImage = &AddSelectionFrame(body, {.size = kAbilityCardSize + Vec2(20, 18)});
  Pulse(*pick.selectedImage, 1.015f, 0.9f);

  pick.abilityInfoText =
      &AddKeyLabel(body, {}, {{0, -162}, {900, 76}}, {.color = palette::kBodyText, .wrap = true, .outlined = true});
  AddPrompt(*pick.abilityInfoText->text, "Ability_tap_hint");
  pick.selectButton = AddButton(body, "selectButton", {{0, -258}, {280, 84}}, {.key = "Button_Select"});
  SpringIn(*pick.selectButton);
}

void BuildAbilityUnlock() {
  constexpr Vec2 kIconAt{0, 92};
  auto [popup, body, title] = AddModal<AbilityUnlockUIController>(
      "AbilityUnlockUIController", CanvasOrder::AbilityUnlock,
      {.size = {640, 580}, .titleKey = "Ability_unlock_title", .icon = "ui/star", .closeButton = false});
  // Rays, icon and burst share kIconAt, so they stay centred on each other when it changes.
  AddRays(body, kIconAt, 330);
  popup.abilityIconImage = &AddSwitchIcon(body, AbilityArt(), {kIconAt, {164, 164}});
  popup.abilityNameText = &AddKeyLabel(body, {}, {{0, -34}, {560, 48}},
                                       {.size = text_size::kTitle, .color = palette::kGold, .outlined = true});
  popup.abilityInfoText =
      &AddKeyLabel(body, {}, {{0, -112}, {560, 100}}, {.size = 23, .color = palette::kBodyText, .wrap = true});
  // With the close button turned off, this is the only button in the popup.
  popup.okButton = AddButton(body, "okButton", {{0, -222}, {260, 78}}, {.key = "Button_Ok"});
  SpringIn(*popup.okButton);
  popup.unlockFx = &AddRewardBurst(body, kIconAt, palette::kGold, "ui/star");
  popup.unlockSfx = &AddSound(popup.Owner(), sound::kAbilityUnlock);
}

void BuildStarterOffer() {
  // Unlike the other two, this modal keeps the default close button setting; the only button added
  // below is the one that takes the ability.
  auto [offer, body, title] = AddModal<SpecialAbilityUIController>(
      "SpecialAbilityUIController", CanvasOrder::StarterOffer,
      {.size = {740, 450}, .titleKey = "Special_ability_title", .icon = "ui/star"});
  AddKeyLabel(body, "Special_ability_txt", {{0, 106}, {660, 64}}, {.color = palette::kBodyText, .wrap = true});
  // At 820 wide, the glow runs 40 past each side of the 740 panel.
  AddGlow(body, {{0, -8}, {820, 300}}, palette::kGold.WithAlpha(0.22f));
  offer.abilityIcon = &AddAbilityDetails(body, "abilityIcon", {{0, -8}, {660, 140}});
  SpringIn(*offer.abilityIcon, 0.1f);
  offer.adButton = AddRewardButton(body, "adButton", {{0, -152}, {340, 80}}, {.key = "Button_Take_ability"});
}

}  // namespace brakkon
