/*
 * Holds a fight at a steady load: before each move it restores the tank's health and tops up the
 * cubes, then turns the tank one way and its aim the other. The constructor grants the abilities
 * and swaps the run's own wave for its cubes. Play throws when the fight stops, so that no other
 * screen is timed in its place.
 */
#include "benchmarks/worst_fight.h"

#include <stdexcept>

#include "arsenal/damage.h"
#include "arsenal/tank_controller.h"
#include "battle/enemy_manager.h"
#include "battle/in_game_manager.h"
#include "screens/run/ability_pool.h"
#include "support/firing_range.h"

namespace brakkon {
namespace {

// A tier 2 cube gets 2 * 10 = 20 times FiringRange::kDamage as health.
constexpr float kHitsPerTier = 10;
constexpr float kTankHp = 1e6f;
constexpr float kCubeSpeed = 4;
// In degrees a second.
constexpr float kSteering = 50;
constexpr float kTurretSweep = -80;

}  // namespace

UserData WorstFight::Record() {
  UserData record = RichRecord();
  record.selectedTankIndex = ToIndex(TankType::BattleShip);
  record.firstSubTankIndex = ToIndex(TankType::GatlingMk2);
  record.secondSubTankIndex = ToIndex(TankType::MammothMk2);
  return record;
}

WorstFight::WorstFight(HeadlessGame& game, Player& player, int cubes) : player_(player), cubes_(cubes) {
  const FiringRange range(game, player);
  for (int i = 0; i < kRunAbilityCount; ++i) GrantAbility(static_cast<AbilityType>(i));
  // A copy, because Replenish adds to the list itself. With 150 cubes wanted and 20 in the wave,
  // 130 are added first; Play then makes up for those that leave.
  const std::vector<EnemyController*> wave = EnemyManager::Instance->EnemyList;
  Replenish();
  for (EnemyController* cube : wave) cube->ReturnEnemy();
}

void WorstFight::Play(double seconds) {
  for (const double end = Time::RealElapsed() + seconds; Time::RealElapsed() < end;) {
    Replenish();
    const auto time = static_cast<float>(Time::Elapsed());
    // Both angles follow from the game's time: at 2 seconds the tank heads for 100 degrees and
    // aims at -160.
    player_.Hold({.move = Yaw(time * kSteering) * kForward, .aim = Yaw(time * kTurretSweep) * kForward});
    if (!IsFighting()) throw std::runtime_error("The fight has stopped; " + Player::DescribeScreen());
  }
}

void WorstFight::Replenish() {
  TankController::Instance->CurrentHp = TankController::Instance->MaxHp = kTankHp;
  const Vec2 reach = Vec2(InGameManager::kMapWidth, InGameManager::kMapHeight) - EnemyManager::kSpawnMargin;
  // Relies on CreateMonster adding to EnemyList at once; otherwise the loop would not end.
  while (EnemyManager::Instance->EnemyList.size() < cubes_) {
    const int tier = random_.Range(1, 4);
    EnemyManager::Instance->CreateMonster(
        {.splitPer = 0,
         .hp = tier * kHitsPerTier * FiringRange::kDamage,
         .tier = tier,
         .startPos = {random_.Range(-reach.x, reach.x), 0, random_.Range(-reach.y, reach.y)},
         .direction = Yaw(random_.Range(0.0f, 360.0f)) * kForward,
         .speed = kCubeSpeed});
  }
}

}  // namespace brakkon
