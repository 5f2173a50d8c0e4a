/*
 * Carries a boss through its fight: SetEnemyInfo brings it in, Update runs its step and then its
 * attack clock, AddHp handles hits, shedding and defeat, and ReturnEnemy takes it out. The derived
 * bosses fill in the hooks called at fixed points along the way, while the traits supply the
 * numbers.
 */
#include "battle/bosses/boss_base.h"

#include "arsenal/tank_controller.h"
#include "battle/enemy_manager.h"
#include "battle/fx_manager.h"
#include "battle/in_game_manager.h"
#include "data/constants.h"
#include "platform/core/platform.h"
#include "platform/core/random.h"
#include "services/mobile_social_platform_manager.h"

namespace brakkon {
namespace {

constexpr float kSlowestShedCube = 5;

}  // namespace

float BossBase::WithGiantKiller(float value) {
  // The sign is kept, so healing grows as well: with a fraction of 0.25, -100 becomes -125 and 100
  // becomes 125.
  return value * (1 + UserConfig::Instance->GetTalentFraction(TalentType::GiantKiller));
}

// Yields 45, 135, 225 or 315 degrees.
Vec3 BossBase::RandomDiagonal() { return Yaw(90.0f * Random().Range(0, 4) + 45) * kForward; }

float BossBase::BossWaveCubeSpeed() {
  return UserConfig::Instance->GetCubeMoveSpeed(InGameManager::Instance->StageIndex, InGameManager::kBossWave);
}

Vec3 BossBase::DirectionToTank() const {
  const Vec3 towards = Normalize(Horizontal(TankController::Instance->CurrentPosition - CurrentPosition));
  return towards == kZero ? Direction : towards;
}

void BossBase::SetEnemyInfo(const EnemyInfo& info) {
  EnemyInfo entrance = info;
  PrepareEntrance(entrance);
  Appear(entrance);
  IsEnabled = true;
  // Starts at full, so the very first loss of hit points already sheds cubes.
  summonHp = maxHp;
  SetBaseColor(Constants::bossColor);
  GrowIn(Constants::bossSize, kGrowDelay, kGrowTime);
  SetDelayDefaultMoveSpeed(kSummonTime, entrance.speed);
  const UserConfig& config = *UserConfig::Instance;
  AttackDamage = config.GetBossDamage(config.*traits.damageFactor);
  // Must come before OnSummoned, where the bosses that attack start their clock; a clock left from
  // the last fight would otherwise run on.
  attackClock.reset();
  OnSummoned(entrance);
}

void BossBase::Update() {
  Step();
  RunAttackClock();
}

bool BossBase::HoldsStill() const { return !IsEnabled || TankController::Instance->IsDie; }

void BossBase::RunAttackClock() {
  if (!attackClock || HoldsStill() || !IsAttackClockRunning()) return;
  float& seconds = *attackClock;
  if (seconds > 0) {
    seconds -= Time::Delta();
    // At exactly 0 it waits one more frame. Time overshot is not carried over, since Attack sets
    // the clock anew.
    if (seconds >= 0) return;
  }
  seconds = Attack();
}

void BossBase::AddHp(float value, bool isFlicking, Vec3 attackDir) {
  if (!CanBeHurt()) return;
  ChangeHp(WithGiantKiller(value), isFlicking);
  OnHit();

  // One step a hit: a hit that crosses several leaves the others to the hits that follow.
  if (traits.splitStep > 0 && hp < summonHp) {
    // With 1000 hit points and a step of 0.2, a hit to 990 sheds and lowers the mark to 800. A hit
    // to 500 sheds once and sets 600, so the next accepted hit sheds again, however small.
    summonHp -= maxHp * traits.splitStep;
    ShedCubes(attackDir);
    invincibilityTime = kGuardTime;
    if (traits.playsSplitFx) {
      FxManager::Instance->PlayEnemySplitFx(CurrentPosition);
      EnemyManager::Instance->PlaySplitSfx();
    }
  }
  // Checked last, so a killing hit can still shed cubes before the boss goes.
  if (hp <= 0) OnDefeated();
}

void BossBase::ShedCubes(Vec3 attackDir) {
  const int tier = Random().Range(traits.minSplitTier, traits.maxSplitTier + 1);
  const float speed = Random().Range(kSlowestShedCube, BossWaveCubeSpeed());
  SplitEnemy(attackDir, 1, tier, speed);
}

void BossBase::OnDefeated() {
  ReturnEnemy();
  FxManager::Instance->PlayBossExplosionFx(CurrentPosition, traits.explosionScale);
  PlayDeathSound();
  MobileSocialPlatformManager& social = MobileSocialPlatformManager::Instance();
  if (social.IsAuthenticated()) social.ReportProgress(Outside().settings->*traits.achievementId);
}

void BossBase::PlayDeathSound() { EnemyManager::Instance->PlayBossDeathSfx(); }

void BossBase::OnCollisionToTank(Vec3 /*dir*/) {
  currentMoveSpeed = 0;
  if (traits.flashesOnContact) HitFlicking();
  SetParalyze(Constants::bossParalyzeDuration);
}

void BossBase::ReturnEnemy() {
  Vanish();
  // Drops delayed calls such as the dash boss's start of a dash, which would otherwise act on a
  // boss that has left.
  CancelInvokes();
  OnReturned();
  EnemyManager::Instance->RemoveEnemyWithoutReturn(this);
}

}  // namespace brakkon
