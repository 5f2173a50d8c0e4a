#pragma once

#include <vector>

#include "arsenal/tank_controller.h"
#include "battle/enemy_manager.h"
#include "battle/in_game_manager.h"
#include "support/player.h"
#include "support/records.h"

// Short cuts to the moments of a run at which its screens open. Each goes through the run's own rules.
namespace brakkon {

inline InGameManager& Driver() { return *InGameManager::Instance; }
inline TankController& Tank() { return *TankController::Instance; }
inline std::vector<EnemyController*>& Enemies() { return EnemyManager::Instance->EnemyList; }
inline double Gold() { return ToDouble(UserData::Instance->unlimitGold); }

// Presses Play and declines whatever comes before the first pick, which then leads into `wave`.
void StartAtPick(Player& player, int wave);
// Takes the open pick and waits until the tank is free. With a wave given, the run jumps to that one.
void EnterWave(HeadlessGame& game, Player& player, int wave = 0);
// Starts a run and enters that wave.
void StartAtWave(HeadlessGame& game, Player& player, int wave);

// Returns in the frame in which it explodes.
void DestroyTank(HeadlessGame& game);

// Each of these ends the wave being fought, and waits for the screen that follows.
void WinWave(HeadlessGame& game);
void WinWaveWithGift(HeadlessGame& game);
void LoseTank(HeadlessGame& game);

}  // namespace brakkon
