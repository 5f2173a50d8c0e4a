/*
 * Draws the offers on opening, shows a button for each, and grants the chosen one before the next
 * wave starts. A tap on an offer only marks it; the select button is hidden until then, so Confirm
 * does not use an index left from an earlier opening.
 */
#include "screens/run/ability_select_ui_controller.h"

#include "battle/in_game_manager.h"
#include "data/localization_text_setting.h"
#include "data/user_data.h"
#include "platform/ui/text.h"
#include "screens/ability_button_ui_controller.h"
#include "screens/run/ability_pool.h"

namespace brakkon {
namespace {

// Compared with the wave about to be played: at 4 Heal is taken out, at 5 it can be drawn.
constexpr int kFirstHealWave = 5;

}  // namespace

void AbilitySelectUIController::BindButtons() {
  for (int slot = 0; slot < kOfferCount; ++slot) abilityButton[slot]->SetOnClick([this, slot] { Select(slot); });
  OnClick(selectButton, [this] { Confirm(); });
}

void AbilitySelectUIController::SetOnUI(int stageIndex, int waveIndex, bool isChallengeMode, Action closeCallback) {
  Open(std::move(closeCallback));
  SetShown(selectedImage, false);
  SetShown(selectButton, false);
  abilityInfoText->ChangeKey({});

  const bool isExtraGoldWave = waveIndex == InGameManager::kExtraGoldWave;
  labels.Show(stageIndex, waveIndex, isChallengeMode);
  // Comes after labels.Show, so that this has the last word on the stage text.
  if (isExtraGoldWave) SetShown(labels.stageText, false);
  SetShown(extraGoldModeText, isExtraGoldWave);

  DrawOffers(stageIndex, waveIndex);
  for (size_t slot = 0; slot < abilityButton.size(); ++slot) {
    // With two offers, slots 0 and 1 are shown and slot 2 is hidden, so Select gets no slot beyond
    // the list.
    SetShown(abilityButton[slot], slot < abilities.size());
    if (slot < abilities.size()) abilityButton[slot]->SetIconSprite(abilities[slot]);
  }
}

void AbilitySelectUIController::DrawOffers(int stageIndex, int waveIndex) {
  AbilityPool pool(stageIndex);
  // A new player learns to shoot before meeting what works without aiming.
  if (stageIndex == 1 && UserData::Instance->selectedTankIndex == ToIndex(TankType::Destroyer)) {
    pool.Remove({AbilityType::Shield, AbilityType::LightningShield, AbilityType::Mine});
  }
  if (waveIndex < kFirstHealWave) pool.Remove({AbilityType::Heal});

  // The first draw is unconditional, so an empty pool still yields one offer, Heal. Further draws
  // stop when the pool runs out, which keeps Heal from filling the other slots.
  abilities = {pool.Draw()};
  while (abilities.size() < kOfferCount && !pool.IsEmpty()) abilities.push_back(pool.Draw());
}

void AbilitySelectUIController::Select(int slot) {
  selectedIndex = slot;
  selectedImage->Owner().SetLocalPosition(abilityButton[slot]->Owner().LocalPosition());
  SetShown(selectedImage, true);
  abilityInfoText->ChangeKey(AbilityInfoKey(abilities[slot]));
  SetShown(selectButton, true);
}

void AbilitySelectUIController::Confirm() {
  GrantAbility(abilities[selectedIndex]);
  // Runs after the grant and before CloseUI, so the opener's callback comes when the next wave has
  // already been requested.
  InGameManager::Instance->ProcessNextWave();
  CloseUI();
}

}  // namespace brakkon
