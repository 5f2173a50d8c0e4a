/*
 * Puts a test straight into a boss fight with a tank and gun scaled to that boss, and plays on for
 * a set time.
 */
#include "support/boss_fights.h"

#include <stdexcept>

#include "arsenal/tank_weapon_controller.h"
#include "support/run_moments.h"

namespace brakkon {
namespace {

constexpr float kBossHitsSurvived = 2000;

}  // namespace

// `type` must be listed in kStageBosses, as the search result is dereferenced directly.
int StageOf(EnemyManager::BossType type) { return std::ranges::find(kStageBosses, type, &StageBoss::type)->stage; }

EnemyController& MeetBoss(Player& player, EnemyManager::BossType type, float shotsToKill) {
  StartAtPick(player, InGameManager::kBossWave);
  EnemyController& boss = *EnemyManager::Instance->Boss(type);
  if (!player.PlayUntil([&] { return boss.IsEnabled; }, 30)) throw std::runtime_error("the boss never appeared");

  TankController& tank = Tank();
  // Scaled from the boss's own values: with 60 shots, each hit takes a sixtieth of its health.
  tank.MaxHp = tank.CurrentHp = std::round(boss.AttackDamage * kBossHitsSurvived);
  tank.TankWeapon->Damage = boss.MaxHp() / shotsToKill;
  return boss;
}

void PlayFor(Player& player, double seconds) {
  const double end = Time::Elapsed() + seconds;
  player.PlayUntil([&] { return Time::Elapsed() >= end; });
}

}  // namespace brakkon
