#pragma once

#include <array>
#include <string>

#include "battle/enemy_manager.h"
#include "support/player.h"

namespace brakkon {

struct StageBoss {
  const char* name;
  EnemyManager::BossType type;
  // A stage that always ends with it.
  int stage;
  std::string Settings::*achievementId;
};

inline constexpr std::array<StageBoss, 8> kStageBosses = {{
    {"dash", EnemyManager::BossType::Dash, 1, &Settings::dashAchievementId},
    {"cube_shooter", EnemyManager::BossType::CubeShooter, 5, &Settings::cubeShooterAchievementId},
    {"chaser", EnemyManager::BossType::Chaser, 10, &Settings::chaserAchievementId},
    {"laser", EnemyManager::BossType::Laser, 15, &Settings::laserAchievementId},
    {"drop_the_cube", EnemyManager::BossType::DropTheCube, 20, &Settings::dropTheCubeAchievementId},
    {"tiny", EnemyManager::BossType::Tiny, 25, &Settings::tinyAchievementId},
    {"absorb", EnemyManager::BossType::Absorb, 30, &Settings::absorbAchievementId},
    {"snake", EnemyManager::BossType::Snake, 35, &Settings::snakeAchievementId},
}};

int StageOf(EnemyManager::BossType type);

// Starts a run that skips to the boss wave, and returns in the frame in which the boss appears. The tank is too tough
// to die, and its gun needs about `shotsToKill` hits for the boss.
EnemyController& MeetBoss(Player& player, EnemyManager::BossType type, float shotsToKill = 60);

// Plays on for that much game time, or until the run is over.
void PlayFor(Player& player, double seconds);

}  // namespace brakkon
