/*
 * Shows how a challenge run ended and leads out of it, either to the lobby or into another run of
 * the same level. It only displays the reward and pays nothing itself. Both ways out close the
 * screen and finish the old game before anything else starts.
 */
#include "screens/challenge/special_mode_result_ui_controller.h"

#include "battle/in_game_manager.h"
#include "data/localization_text_setting.h"
#include "data/user_config.h"
#include "platform/audio/audio_source.h"
#include "platform/core/format.h"
#include "platform/ui/canvas_particles.h"
#include "platform/ui/text.h"
#include "screens/challenge/daily_challenge.h"
#include "screens/lobby/main_ui_controller.h"

namespace brakkon {

void SpecialModeResultUIController::BindButtons() {
  for (Button* button : {okButton, failedOkButton}) OnTap(button, kSilent, [this] { BackButtonEvent(); });
  OnClick(retryButton, [this] { Retry(); });
}

void SpecialModeResultUIController::SetOnUI(ModeLevel level, bool isClear) {
  Open();
  levelText->ChangeKey(std::string(ModeLevelTextKey(level)));
  rewardText->text = fmt::format("x{}", UserConfig::Instance->challengeModeReward[level]);
  clearUI->SetActive(isClear);
  failedUI->SetActive(!isClear);
  (isClear ? clearSfx : failedSfx)->Play();
  if (isClear) confettiFx->Play();
}

// Runs after a failure too, when no confetti was played.
void SpecialModeResultUIController::OnClosing() { confettiFx->StopAndClear(); }

void SpecialModeResultUIController::BackButtonEvent() {
  CloseUI();
  InGameManager::Instance->FinishGame();
  InGameManager::Instance->SetMainMenu();
}

void SpecialModeResultUIController::Retry() {
  // Read before FinishGame, so the retry does not depend on what finishing does to the manager's
  // level.
  const ModeLevel level = InGameManager::Instance->SpecialModeLevel;
  CloseUI();
  InGameManager::Instance->FinishGame();
  // The tank has to be armed before StartRun, which adds the day's abilities to it.
  MainUIController::ArmTank();
  DailyChallenge::StartRun(level, UserConfig::Instance->challengeModeSkillCount[level]);
}

}  // namespace brakkon
