/*
 * Runs a fight in rounds: when the attack clock runs out, Attack sends out all the children, and
 * the clock then stands still until none of them is active. A child that gets home calls Absorb,
 * which heals the boss through the same AddHp that takes damage. Hits make the boss shed cubes by
 * the base's steps, but with headings and tiers of its own.
 */
#include "battle/bosses/absorb_boss_controller.h"

#include "battle/bosses/absorb_child_boss_controller.h"
#include "battle/enemy_manager.h"
#include "battle/in_game_manager.h"
#include "battle/spawn_points.h"
#include "data/boss_config.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace brakkon {
namespace {

// In degrees, to either side of the hit.
constexpr int kLeastShedAngle = 45;
constexpr int kGreatestShedAngle = 135;

Vec3 StagePoint(int index) {
  return BossStagePointManager::Instance->GetStagePoint(BossStagePointManager::kAbsorbStage, index);
}

}  // namespace

AbsorbBossController::AbsorbBossController()
    : BossBase({.achievementId = &Settings::absorbAchievementId,
                .splitStep = BossConfig::absorb_hpSummonPer,
                .playsSplitFx = true,
                .flashesOnContact = true}) {}

void AbsorbBossController::PrepareEntrance(EnemyInfo& info) {
  info.splitPer = 1;
  info.startPos = StagePoint(0);
  info.direction = kZero;
}

void AbsorbBossController::OnSummoned(const EnemyInfo& /*info*/) {
  // The base clears the clock before this call, so without a start here the boss would never
  // summon.
  StartAttackClock(BossConfig::absorb_childSummonTime);
}

bool AbsorbBossController::IsAttackClockRunning() const {
  // Also true when there are no children, so an empty list does not block the clock.
  return std::ranges::none_of(children,
                              [](const AbsorbChildBossController* child) { return child->Owner().IsActive(); });
}

float AbsorbBossController::Attack() {
  Log("Summon Child");
  const float childHp = maxHp * BossConfig::absorb_childSummonHpPer;
  int pointIndex = 0;
  for (AbsorbChildBossController* child : children) {
    // Counts up before use: the first child gets point 1, as point 0 is the boss's own.
    const Vec3 point = StagePoint(++pointIndex);
    const float speed = UserConfig::Instance->GetCubeMoveSpeed(InGameManager::Instance->StageIndex, summonCount);
    EnemyManager::Instance->AddEnemy(child);
    child->SetEnemyInfo({.splitPer = splitPercentage,
                         .stageMaxHp = childHp,
                         .hp = childHp,
                         .tier = Tier,
                         .startPos = point,
                         .direction = Normalize(CurrentPosition - point),
                         .speed = speed});
    // Each child raises the wave for the one after it. From a count of 1, three children get waves
    // 1, 2 and 3 and the next round begins at 4, unless kBossWave caps it sooner.
    summonCount = std::min(summonCount + 1, InGameManager::kBossWave);
  }
  Call(onAttack);
  return BossConfig::absorb_childSummonTime;
}

void AbsorbBossController::Absorb(float childHp) {
  // Being an ordinary change of hit points, the gain is lost if CanBeHurt refuses it, and giant
  // killer enlarges it. The last argument stands in for a hit direction, in case a shedding step
  // is still due.
  AddHp(childHp, false, kOne);
  Call(onAbsorb);
}

void AbsorbBossController::ShedCubes(Vec3 attackDir) {
  for (int side : {1, -1}) {
    // Draws afresh for each side, in whole degrees with both limits included: draws of 60 and 100
    // send one cube off at 60 and the other at -100.
    const int angle = side * Random().Range(kLeastShedAngle, kGreatestShedAngle + 1);
    const Vec3 heading = Yaw(static_cast<float>(angle)) * SplitAxis(attackDir);
    EnemyManager::Instance->CreateMonster({.splitPer = splitPercentage,
                                           .hp = stageMaxHp,
                                           .tier = Random().Range(2, 4),
                                           .startPos = CurrentPosition + heading,
                                           .direction = heading,
                                           .speed = BossWaveCubeSpeed()});
  }
}

void AbsorbBossController::OnReturned() {
  // The children leave with their boss, so none goes on crawling towards a parent that is no
  // longer there.
  for (AbsorbChildBossController* child : children) child->ReturnEnemy();
}

}  // namespace brakkon
