/*
 * Ties a boss's size and speed to the share of hit points it has lost. OnHit recomputes both from
 * the values at full health, so repeated hits do not compound. A touch of the tank suspends the
 * speed part for a while through isSpeedDelay.
 */
#include "battle/bosses/tiny_boss_controller.h"

#include "battle/enemy_manager.h"
#include "data/boss_config.h"
#include "data/constants.h"

namespace brakkon {

TinyBossController::TinyBossController()
    : BossBase({.achievementId = &Settings::tinyAchievementId,
                .damageFactor = &UserConfig::bossDmgMgnB,
                .splitStep = BossConfig::tiny_summonChildHpPer,
                .explosionScale = 7}) {}

void TinyBossController::PrepareEntrance(EnemyInfo& info) { info.direction = EnemyManager::RandomDirection(); }

void TinyBossController::OnSummoned(const EnemyInfo& info) {
  originSpeed = info.speed;
  // An earlier life may have ended with the flag still set.
  isSpeedDelay = false;
}

void TinyBossController::OnHit() {
  // Whole percents only: 745 of 1000 hit points left is a loss of 25.5, which counts as 25.
  const float lostPercent = std::trunc((maxHp - hp) / maxHp * 100);
  SetSize(Lerp(BossConfig::tiny_originScale, BossConfig::tiny_maxScale, lostPercent / 100));
  // The size has already been updated; the speed catches up at the first hit after the delay.
  if (isSpeedDelay) return;
  SetDefaultSpeed(std::max(originSpeed - BossConfig::tiny_decreaseSpeed * lostPercent, BossConfig::tiny_minSpeed));
}

void TinyBossController::OnCollisionToTank(Vec3 dir) {
  BossBase::OnCollisionToTank(dir);
  isSpeedDelay = true;
  Invoke(Constants::bossParalyzeDuration, [this] { SetSpeedDelay(); });
}

void TinyBossController::PlayDeathSound() { EnemyManager::Instance->PlaySplitSfx(); }

}  // namespace brakkon
