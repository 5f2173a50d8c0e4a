#pragma once

#include <string>

#include "data/game_types.h"

namespace brakkon {

class LocalizationTextSetting;
class Text;

std::string StageTitle(int stageIndex);
// A challenge counts its waves from 1.
std::string WaveTitle(int waveIndex, bool isChallengeMode);
void ShowChallengeLevel(LocalizationTextSetting& label, ModeLevel level);

// Says where the player is: the stage or the challenge's level, and the wave, which the extra gold wave leaves out.
struct RunLabels {
  void Show(int stageIndex, int waveIndex, bool isChallengeMode) const;

  Text* stageText = nullptr;
  LocalizationTextSetting* challengeModeLevelText = nullptr;
  Text* waveText = nullptr;
};

}  // namespace brakkon
