/*
 * Runs a boss that attacks by dropping meteors from a pool of its own. Start fills
 * reserveChildList; each attack starts Drop, which moves meteors one at a time into childList and
 * sends them to random points. A meteor that is spent during the fight stays in childList, and
 * only OnReturned makes it available again.
 */
#include "battle/bosses/drop_the_cube_boss_controller.h"

#include "battle/bosses/dropped_cube_boss_controller.h"
#include "battle/enemy_manager.h"
#include "battle/in_game_manager.h"
#include "data/boss_config.h"
#include "data/constants.h"
#include "platform/core/random.h"

namespace brakkon {
namespace {

// At three meteors an attack, 20 are enough for six attacks (18 meteors); the seventh may run
// short, and GetMeteoChild then makes one more.
constexpr int childCount = 20;
constexpr int kFewestMeteors = 2;
constexpr int kMostMeteors = 3;
constexpr float kMeteorInterval = 0.7f;

}  // namespace

DropTheCubeBossController::DropTheCubeBossController()
    : BossBase({.achievementId = &Settings::dropTheCubeAchievementId,
                .splitStep = 0.1f,
                .minSplitTier = 2,
                .maxSplitTier = 3}) {}

void DropTheCubeBossController::Start() {
  for (int i = 0; i < childCount; ++i) MakeMeteoChild();
}

void DropTheCubeBossController::PrepareEntrance(EnemyInfo& info) { info.direction = EnemyManager::RandomDirection(); }

float DropTheCubeBossController::Attack() {
  // The cool time runs alongside Drop rather than after it: a third meteor comes 1.4 seconds into
  // it.
  StartRoutine(Drop());
  return BossConfig::meteorCoolTime;
}

Routine DropTheCubeBossController::Drop() {
  // The upper bound is exclusive, hence the + 1: Range(2, 4) gives 2 or 3.
  for (int left = Random().Range(kFewestMeteors, kMostMeteors + 1); left > 0; --left) {
    GetMeteoChild();
    Call(onAttack);
    co_await Seconds(kMeteorInterval);
  }
}

void DropTheCubeBossController::MakeMeteoChild() {
  // Beside the boss rather than below it, or the meteors would move with it.
  Object& meteor = Instantiate(child, {.parent = Owner().Parent()});
  meteor.SetActive(false);
  reserveChildList.push_back(meteor.Get<DroppedCubeBossController>());
}

void DropTheCubeBossController::GetMeteoChild() {
  if (reserveChildList.empty()) MakeMeteoChild();
  DroppedCubeBossController* meteor = reserveChildList.front();
  reserveChildList.pop_front();
  childList.push_back(meteor);

  // The map sizes serve as half extents here, since the point is drawn from -reach to +reach
  // around the origin.
  const float reachX = InGameManager::Instance->MapWidth - EnemyManager::kSpawnMargin;
  const float reachZ = InGameManager::Instance->MapHeight - EnemyManager::kSpawnMargin;
  const Vec3 point{Random().Range(-reachX, reachX), 0, Random().Range(-reachZ, reachZ)};
  const float meteorHp = maxHp * BossConfig::meteor_childHpPer;
  meteor->SetEnemyInfo({.splitPer = splitPercentage,
                        .stageMaxHp = meteorHp,
                        .hp = meteorHp,
                        .tier = Constants::bossTier,
                        .startPos = point,
                        .speed = BossConfig::meteor_childSpeed});
}

void DropTheCubeBossController::OnReturned() {
  while (!childList.empty()) {
    childList.back()->ReturnEnemy();
    reserveChildList.push_back(childList.back());
    childList.pop_back();
  }
}

}  // namespace brakkon
