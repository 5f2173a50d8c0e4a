#pragma once

#include <vector>

#include "platform/audio/synth/effect.h"
#include "platform/audio/synth/song.h"
#include "scenes/sounds/sounds.h"

// How each clip of sounds.h is made. These are part of the sound baker, not of the game.
//
// The more often a sound plays the quieter it is: about -30 dB for what never stops, -21 for the main gun and for the
// music, -17 for special weapons, and -14 or more for what happens once in a run or means danger.
namespace brakkon::recipes {

std::vector<synth::Effect> ScreenEffects();
std::vector<synth::Effect> ArenaEffects();
std::vector<synth::Effect> ArsenalEffects();

synth::Song LobbyMusic();
synth::Song BattleMusic();
synth::Song BossMusic();

}  // namespace brakkon::recipes
