/*
 * Turns stage and wave indexes into localized titles and fills a screen's run labels with them.
 * StageTitle and WaveTitle only build strings, while Show also picks which labels are visible.
 */
#include "screens/run/run_labels.h"

#include "battle/in_game_manager.h"
#include "data/localization_parsing_manager.h"
#include "data/localization_text_setting.h"
#include "platform/ui/text.h"
#include "screens/panel_controller.h"

namespace brakkon {

std::string StageTitle(int stageIndex) { return Localized("Stage_title", stageIndex); }

std::string WaveTitle(int waveIndex, bool isChallengeMode) {
  // Challenge waves are indexed from kFirstChallengeWave, so that index becomes 1 and the one
  // after it 2. Other waves keep their index.
  return Localized("Wave_title", isChallengeMode ? waveIndex - InGameManager::kFirstChallengeWave + 1 : waveIndex);
}

void ShowChallengeLevel(LocalizationTextSetting& label, ModeLevel level) {
  label.SetReplacedText("*", Localized(ModeLevelTextKey(level)));
}

void RunLabels::Show(int stageIndex, int waveIndex, bool isChallengeMode) const {
  SetShown(stageText, !isChallengeMode);
  stageText->text = StageTitle(stageIndex);
  SetShown(challengeModeLevelText, isChallengeMode);
  if (isChallengeMode) ShowChallengeLevel(*challengeModeLevelText, InGameManager::Instance->SpecialModeLevel);
  SetShown(waveText, waveIndex != InGameManager::kExtraGoldWave);
  waveText->text = WaveTitle(waveIndex, isChallengeMode);
}

}  // namespace brakkon
