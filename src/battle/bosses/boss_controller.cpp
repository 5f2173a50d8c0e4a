/*
 * Gives the chaser its traits and a gentler pace in early stages; hits, shedding and defeat are
 * left to the base.
 */
#include "battle/bosses/boss_controller.h"

#include "battle/in_game_manager.h"
#include "data/boss_config.h"

namespace brakkon {
namespace {

constexpr int kFullSpeedStage = 9;
constexpr float kSlowerPerStage = 0.1f;

}  // namespace

BossController::BossController()
    : BossBase({.achievementId = &Settings::chaserAchievementId,
                .splitStep = BossConfig::chase_childSummonHpPer,
                .playsSplitFx = true,
                .flashesOnContact = true}) {}

void BossController::PrepareEntrance(EnemyInfo& info) {
  // In stage 4 it is 0.1 * (9 - 4) = 0.5 slower; from stage 9 on the speed is unchanged.
  info.speed -= kSlowerPerStage * std::max(kFullSpeedStage - InGameManager::Instance->StageIndex, 0);
}

}  // namespace brakkon
