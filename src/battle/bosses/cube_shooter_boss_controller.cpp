/*
 * Fires a volley whenever the attack clock runs out. Attack sets the clock for the next volley at
 * once, but isAttack holds it still until the routine has ended, so volleys never overlap.
 */
#include "battle/bosses/cube_shooter_boss_controller.h"

#include "battle/enemy_manager.h"
#include "data/boss_config.h"

namespace brakkon {
namespace {

constexpr int kShotTier = 2;

}  // namespace

CubeShooterBossController::CubeShooterBossController()
    : BossBase({.achievementId = &Settings::cubeShooterAchievementId}) {}

void CubeShooterBossController::OnSummoned(const EnemyInfo& /*info*/) {
  StartAttackClock(kFirstAttackTime);
  // A volley cut short by the end of the last fight would leave this true, and the clock would
  // never run.
  isAttack = false;
  hasFired = false;
}

std::optional<float> CubeShooterBossController::SecondsToAttack() const { return isAttack ? 0 : AttackClock(); }

float CubeShooterBossController::Attack() {
  // The first volley of a fight gives no protection; each later one opens with 0.1 seconds of it.
  if (std::exchange(hasFired, true)) invincibilityTime = kGuardTime;
  StartRoutine(Volley());
  return BossConfig::shoot_shootTime;
}

Routine CubeShooterBossController::Volley() {
  isAttack = true;
  for (int shot = 0; shot < BossConfig::shoot_num; ++shot) {
    // Aims again for every shot, so a volley follows a moving tank.
    const Vec3 aim = DirectionToTank();
    EnemyManager::Instance->CreateMonster({.splitPer = splitPercentage,
                                           .hp = stageMaxHp,
                                           .tier = kShotTier,
                                           .startPos = CurrentPosition + aim,
                                           .direction = aim,
                                           .speed = UserConfig::Instance->bossMoveSpeedS});
    Call(onAttack);
    // Also waits after the last shot, which delays the clock by that much more.
    co_await Seconds(BossConfig::shoot_attackSpeed);
  }
  isAttack = false;
}

}  // namespace brakkon
