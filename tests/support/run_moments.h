#pragma once

#include "support/player.h"

// Short cuts to the moments of a run at which its screens open. Each goes through the run's own rules.
namespace brakkon {

// Takes the open pick and waits until the tank is free. With a wave given, the run jumps to that one.
void EnterWave(HeadlessGame& game, Player& player, int wave = 0);
// Starts a run and enters that wave.
void StartAtWave(HeadlessGame& game, Player& player, int wave);

// Each of these ends the wave being fought, and waits for the screen that follows.
void WinWave(HeadlessGame& game);
void WinWaveWithGift(HeadlessGame& game);
void LoseTank(HeadlessGame& game);

}  // namespace brakkon
