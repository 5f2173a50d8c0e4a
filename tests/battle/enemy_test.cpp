/*
 * Exercises cubes and bosses inside a started run: how a cube splits, bounces, waits, is slowed or
 * burns, and which bosses a stage can bring. The fixture opens stage 2, reads a generated cube's
 * health and clears the arena, so each test begins with no enemies but its own. Tests act on an
 * enemy directly, let arena.game.Run pass game time, then look at the enemy, the driver or the
 * tank. Much of this goes through singletons, so a setting changed in one step is seen by the
 * steps after it.
 */
#include <map>
#include <set>

#include "battle/arena.h"
#include "battle/burning_controller.h"
#include "battle/crowd_control_manager.h"
#include "battle/fx_manager.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

using BossType = EnemyManager::BossType;

// A run of stage 2 that waits at its first pick, with an empty arena.
struct CubeTest : testing::Test {
  CubeTest() {
    arena.StartAt(1);
    // The wave serves only to supply a MaxHp to read. Without the reset its cubes would stay in
    // Enemies() and upset the counts.
    EnemyManager::Instance->GenerateEnemyWave(1);
    fullHp = Enemies().front()->MaxHp();
    EnemyManager::Instance->EnemyReset();
  }

  // Zero means "use the default" for both fields, so this helper cannot place a cube at the
  // origin: it would land at {8, 0, 6}.
  EnemyController& Cube(EnemyInfo info) {
    if (info.hp == 0) info.hp = fullHp;
    if (info.startPos == kZero) info.startPos = {8, 0, 6};
    return *EnemyManager::Instance->CreateMonster(info);
  }

  Arena arena{2};
  const UserConfig& config = *UserConfig::Instance;
  float fullHp = 0;
};

TEST_F(CubeTest, TheBiggestEndsAsEightAndOnlyThosePay) {
  Cube({.tier = 4});
  std::map<int, int> deaths;
  // Ends only because each collision removes the front cube, whose halves then join the list: 1 +
  // 2 + 4 + 8 = 15 deaths. Every tier below 4 has half the first cube's health, not half its
  // parent's.
  while (!Enemies().empty()) {
    EnemyController& cube = *Enemies().front();
    EXPECT_FLOAT_EQ(cube.MaxHp(), cube.Tier == 4 ? fullHp : fullHp / 2);
    EXPECT_FLOAT_EQ(cube.DefaultMoveSpeed, 0.5f * (4 - cube.Tier));
    ++deaths[cube.Tier];
    cube.OnCollisionToTank(kRight);
  }
  EXPECT_EQ(deaths, (std::map<int, int>{{4, 1}, {3, 2}, {2, 4}, {1, 8}}));
  EXPECT_EQ(Driver().EliminateCount, 8);
  EXPECT_NEAR(ToDouble(Driver().EarnedGold), 8 * config.GetCubeGold(2), 0.01);
}

TEST_F(CubeTest, HalvesLeaveAtRightAnglesAndStayOnTheFloor) {
  // Only the horizontal part of a hit counts: (0, -3, 1) splits like a forward hit. A vertical or
  // zero hit leaves no horizontal part and falls back to the same heading.
  const std::pair<Vec3, Vec3> hitAndFirstHeading[] = {
      {kForward, kRight}, {kRight, -kForward}, {Normalize(Vec3(0, -3, 1)), kRight}, {-kUp, kRight}, {kZero, kRight}};
  for (const auto& [hit, heading] : hitAndFirstHeading) {
    Cube({.tier = 2, .startPos = {5, 0, 5}}).AddHp(-fullHp, true, hit);
    ASSERT_EQ(Enemies().size(), 2u);
    for (const float side : {1.0f, -1.0f}) {
      const EnemyController& half = *Enemies()[side > 0 ? 0 : 1];
      EXPECT_LT(Distance(half.Direction, heading * side), 1e-5f);
      EXPECT_LT(Distance(half.CurrentPosition, Vec3(5, 0, 5) + heading * side), 1e-5f);
    }
    EnemyManager::Instance->EnemyReset();
  }
}

TEST_F(CubeTest, ASummonedCubeWaitsUnhurtThenBouncesInsideTheWalls) {
  EnemyController& cube = Cube({.tier = 3, .direction = Normalize(Vec3(3, 0, 1)), .speed = 8, .isSummonFx = true});
  // After 2.4 seconds the cube still waits, so the hit is ignored. By 3.9 seconds it has moved off
  // to the right and been turned back by the wall.
  arena.game.Run(2.4);
  cube.AddHp(-1, true, kForward);
  EXPECT_EQ(cube.Hp(), fullHp);
  EXPECT_EQ(cube.Owner().Position(), Vec3(8, 0, 6));

  arena.game.Run(1.5);
  EXPECT_LT(cube.Direction.x, 0);
  EXPECT_LT(cube.CurrentPosition.x, InGameManager::kMapWidth);
  EXPECT_EQ(cube.modelRenderer->material.emissionRatio, 0);
  // Half the health lost and a full measure given back would make 1.5 times fullHp; healing stops
  // at the maximum.
  cube.AddHp(-fullHp / 2, false, kForward);
  cube.AddHp(fullHp, false, kForward);
  EXPECT_EQ(cube.Hp(), fullHp);
}

TEST_F(CubeTest, ThePoolGrowsAndAReusedCubeKeepsNothingOfItsLastLife) {
  std::set<EnemyController*> made;
  // No cube is returned during the loop, so 151 different pointers show that a living cube is
  // never handed out again.
  for (int i = 0; i < 151; ++i) {
    EnemyController& cube = Cube({.tier = 4, .isSummonFx = true});
    cube.SetIcicleSlow();
    cube.SetBurning(AbilityType::Blaze);
    made.insert(&cube);
  }
  EXPECT_EQ(made.size(), 151u);
  EnemyManager::Instance->EnemyReset();

  EnemyController& cube = Cube({.tier = 1});
  EXPECT_TRUE(made.contains(&cube));
  EXPECT_TRUE(cube.CanBeHurt());
  EXPECT_EQ(cube.crowdControlMgr->GetCrowdControlMoveSpeed(), 1);
  // Two seconds give a leftover burn time to cost health, and a leftover summoning time to show in
  // the scale.
  arena.game.Run(2);
  EXPECT_EQ(cube.cubeModelTransform->LocalScale(), kOne);
  EXPECT_EQ(cube.Hp(), fullHp);
}

TEST_F(CubeTest, StatusesOverlapAndWearOffOnTheirOwn) {
  UserConfig& tuning = *UserConfig::Instance;
  tuning.icicleDuration = 1;
  tuning.pathOfFrostSlotDuration = 2;
  tuning.thunderStormStunTime = 0.5f;
  tuning.lightningShieldStunTime = 2;
  tuning.shockWaveCubeSlowPer = 0.5f;
  // The large health keeps the burn from killing the cube before the last check.
  EnemyController& cube = Cube({.hp = 1e6f, .direction = -kRight, .speed = 1});
  const CrowdControlManager& status = *cube.crowdControlMgr;

  cube.SetIcicleSlow();
  cube.SetPathOfFrostSlow();
  cube.SetBurning(AbilityType::FlameNova);
  arena.game.Run(0.9);
  EXPECT_EQ(cube.Owner().Position(), Vec3(8, 0, 6));
  EXPECT_EQ(cube.modelRenderer->material.color, FxManager::Instance->freezingColor);
  // At 1.1 seconds the icicle is over and the frost slow, hidden until now by the full stop, shows
  // through. It ends at 2 seconds, before the check at 2.1.
  arena.game.Run(0.2);
  EXPECT_EQ(status.GetCrowdControlMoveSpeed(), config.pathOfFrostSlowPer);
  EXPECT_TRUE(status.freezingFx->IsPlaying());
  arena.game.Run(1);
  EXPECT_FALSE(status.freezingFx->IsPlaying());

  cube.SetLightningShieldCC();
  // The shorter stun comes second and must not cut the longer one: at 1.9 seconds the cube still
  // stands.
  cube.SetThunderStormCC();
  cube.SetSonicWaveSlow();
  arena.game.Run(1.9);
  EXPECT_EQ(status.GetCrowdControlMoveSpeed(), 0);
  arena.game.Run(0.2);
  // The wave's slow began at 0.5 and fades instead of ending at once: 0.92 after 2.1 seconds, 1
  // after 2.6.
  EXPECT_NEAR(status.GetCrowdControlMoveSpeed(), 0.92f, 0.01f);
  arena.game.Run(0.5);
  cube.SetLightningBoltCC();
  EXPECT_TRUE(status.GetIsLightning());
  EXPECT_EQ(status.GetCrowdControlMoveSpeed(), 1);
  arena.game.Run(0.15);
  EXPECT_FALSE(status.lightningShockFx->IsPlaying());
}

TEST_F(CubeTest, AFireThatIsFedKeepsItsRhythm) {
  const float tickDamage = Tank().TankWeapon->Damage * config.blazeBurningDamageMultiply;
  EnemyController& cube = Cube({.hp = tickDamage * 100});
  // Seven feedings half a tick apart span 3.5 ticks, so three ticks land and 97 of 100 remain. If
  // feeding restarted the tick, none would ever land.
  for (int i = 0; i < 7; ++i) {
    cube.SetBurning(AbilityType::Blaze);
    arena.game.Run(config.blazeBurningTick / 2);
  }
  EXPECT_NEAR(cube.Hp(), tickDamage * 97, tickDamage * 0.01f);
  arena.game.Run(config.blazeBurningDuration);
  EXPECT_FALSE(cube.burningCtrl->GetIsBurning());
}

TEST_F(CubeTest, WithTheBuffTalentADeathNowAndThenStartsTheBuffsThatTheTankOwns) {
  constexpr int kDeaths = 2000;
  Tank().AddAbility(AbilityType::Rampage);
  for (const int level : {0, 1, 2}) {
    UserData::Instance->talentLevelList[TalentType::ReinforceBuffSystem] = level;
    int rampages = 0;
    for (int i = 0; i < kDeaths; ++i) {
      Cube({.tier = 1}).ReturnEnemy();
      // Reading and clearing in one step makes every death count by itself; a rampage left running
      // would be counted again.
      rampages += std::exchange(Tank().TankWeapon->CurrRampageDuration, 0) > 0;
    }
    const float expected = level == 0 ? 0 : kDeaths * config.GetTechnologyStat(TalentType::ReinforceBuffSystem) / 100;
    // At level 0 the tolerance is zero too, so a single rampage fails the test.
    EXPECT_NEAR(rampages, expected, expected * 0.4f) << "level " << level;
    EXPECT_EQ(Tank().CurrentEscapeSystemDuration, 0);
  }
}

// The kinds of boss that many boss waves bring.
std::set<BossType> BossesMet(int stage, bool isChallenge) {
  UserData::Instance->currentStage = Driver().StageIndex = stage;
  Driver().IsSpecialMode = isChallenge;
  EnemyManager& enemies = *EnemyManager::Instance;
  std::set<BossType> met;
  // The boss is drawn at random. With eight equally likely kinds, 100 waves miss a given one about
  // once in 600,000 times.
  for (int i = 0; i < 100; ++i) {
    enemies.GenerateEnemyWave(InGameManager::kBossWave);
    for (int type = 0; type < ToIndex(BossType::Count); ++type) {
      if (enemies.enemyBoss[type]->Owner().IsActive()) met.insert(static_cast<BossType>(type));
    }
    enemies.EnemyReset();
  }
  return met;
}

TEST_F(CubeTest, TheStageDecidesWhichBossesCanCome) {
  using enum EnemyManager::BossType;
  EXPECT_EQ(BossesMet(4, false), std::set{Dash});
  EXPECT_EQ(BossesMet(6, false), (std::set{Dash, CubeShooter}));
  EXPECT_EQ(BossesMet(10, false), std::set{Chaser});
  EXPECT_EQ(BossesMet(35, false), std::set{Snake});
  EXPECT_EQ(BossesMet(40, false).size(), 8u);
  EXPECT_EQ(BossesMet(12, true), (std::set{Dash, CubeShooter, Chaser}));
}

TEST_F(CubeTest, TheChaserIsPutAwayFromARevivedTankEvenAtTheCentre) {
  EnemyManager::Instance->SummonBoss(3);
  EnemyController& chaser = *EnemyManager::Instance->Boss(BossType::Chaser);
  // The chaser is put 10 units from the tank towards the centre: 6 - 10 = -4. A tank at the centre
  // gives no such direction, so a fixed one is used.
  const std::pair<Vec3, Vec3> tankAndChaser[] = {{{6, 0, 0}, {-4, 0, 0}}, {kZero, {0, 0, 10}}};
  for (const auto& [tank, expected] : tankAndChaser) {
    Tank().CurrentPosition = tank;
    chaser.MoveTo(tank + Vec3(4, 0, 0));
    EnemyManager::Instance->CheckChaserBossEmergencyRepair();
    EXPECT_EQ(chaser.Owner().Position(), expected);
  }
}

}  // namespace
}  // namespace brakkon
