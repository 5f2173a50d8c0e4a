/*
 * Freezes the game while the pause screen is open and lists the abilities gathered so far. SetOnUI
 * sets the time scale to 0 and CloseUI sets it back to 1, so each way out has to go through this
 * CloseUI. AddAbility fills the list that RefreshAbilityUI shows at the next opening.
 */
#include "screens/run/pause_ui_controller.h"

#include <algorithm>

#include "battle/in_game_manager.h"
#include "data/localization_text_setting.h"
#include "platform/ui/text.h"
#include "screens/ability_button_ui_controller.h"

namespace brakkon {

void PauseUIController::BindButtons() {
  for (AbilityButtonUIController* icon : abilityIconButton) icon->SetOnClick([this, icon] { Describe(*icon); });
  OnTap(resumeButton, kSilent, [this] { CloseUI(); });
  OnTap(exitButton, kSilent, [this] {
    // Comes first, so that time runs again before the game is finished and the menu opens.
    CloseUI();
    InGameManager::Instance->FinishGame();
    InGameManager::Instance->SetMainMenu();
  });
}

void PauseUIController::SetOnUI(int stageIndex, int waveIndex, bool isChallengeMode, int eliminateCount) {
  // Opening again would take the back key from a popup that lies above it.
  if (IsOpen()) return;
  Open();
  Time::SetScale(0);
  SetShown(selectedImage, false);
  nameText->ChangeKey({});
  infoText->ChangeKey({});
  labels.Show(stageIndex, waveIndex, isChallengeMode);
  eliminatedCountText->text = std::to_string(eliminateCount);
  RefreshAbilityUI();
}

void PauseUIController::CloseUI() {
  Time::SetScale(1);
  PanelController::CloseUI();
}

void PauseUIController::AddAbility(AbilityType ability) {
  // Heal and repeats are left out, so each ability takes one icon.
  if (ability != AbilityType::Heal && std::ranges::count(abilityList, ability) == 0) abilityList.push_back(ability);
}

void PauseUIController::RefreshAbilityUI() {
  for (size_t i = 0; i < abilityIconButton.size(); ++i) {
    // Icons past the end of the list are hidden; abilities beyond the last icon are not shown.
    SetShown(abilityIconButton[i], i < abilityList.size());
    if (i < abilityList.size()) abilityIconButton[i]->SetIconSprite(abilityList[i]);
  }
}

void PauseUIController::Describe(const AbilityButtonUIController& icon) {
  nameText->ChangeKey(AbilityNameKey(icon.AbilityType));
  nameText->text->color = icon.nameText->text->color;
  infoText->ChangeKey(AbilityInfoKey(icon.AbilityType));
  selectedImage->Owner().SetLocalPosition(icon.Owner().LocalPosition());
  SetShown(selectedImage, true);
}

}  // namespace brakkon
