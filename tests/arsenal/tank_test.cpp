/*
 * Wounds, destroys and revives the tank and checks the hit points lost, its invincibility and what
 * becomes of the wave. Damage comes from cubes placed on the tank, from a boss attack's collider
 * or straight through AddHp with a negative amount. The game time run between steps decides
 * whether a hit falls within the invincibility or after it.
 */
#include "arsenal/abilities/shield_controller.h"
#include "arsenal/range_test.h"
#include "arsenal/tank_buff_controller.h"
#include "arsenal/tank_motor.h"
#include "battle/bosses/boss_attack_collider_controller.h"
#include "battle/enemy_manager.h"
#include "battle/in_game_manager.h"
#include "scenes/layers.h"

namespace brakkon {
namespace {

using enum AbilityType;
using testing::IsEmpty;

class TankTest : public RangeTest {
 protected:
  // Keeps the wave from ending.
  TankTest() { range.AddTarget(kCorner); }

  float HpLost() const { return tank.MaxHp - tank.CurrentHp; }
};

TEST_F(TankTest, ACubeThatRamsItDiesAndTheNextPassesThroughWhileItIsInvincible) {
  range.Grant({EscapeSystem});
  const TargetCube& first = range.AddTarget(kZero, {.tier = 2});
  game.Run(0.3);
  const float damage = config.GetCubeDamage(1, 2);
  EXPECT_FALSE(first.IsEnabled);
  EXPECT_THAT(HpLost(), About(damage));

  const TargetCube& second = range.AddTarget(kZero, {.tier = 2});
  game.Step(2);
  EXPECT_THAT(second.hits, IsEmpty());
  EXPECT_THAT(HpLost(), About(damage));
  EXPECT_NEAR(tank.CurrentEscapeSystemDuration, config.escapeSystemDuration, 0.05);
  EXPECT_THAT(tank.TankMotor->MoveSpeed, About(config.moveSpeed * (1 + config.escapeSystemSpeedUpPer)));

  // The second cube is still on the tank when the invincibility ends, so its hit lands now and
  // doubles the loss.
  game.Run(config.escapeSystemDuration + 0.5);
  EXPECT_THAT(HpLost(), About(2 * damage));
  EXPECT_EQ(tank.TankMotor->MoveSpeed, config.moveSpeed);
}

TEST_F(TankTest, ArmourSoftensAHitAndSelfRepairMendsAShareOfTheRawDamage) {
  config.technologyUpgradeValue[TalentType::ReinforceArmour] = 5;
  config.technologyUpgradeValue[TalentType::SelfRepair] = 10;
  Research(TalentType::ReinforceArmour, 2);
  Research(TalentType::SelfRepair);
  tank.AddHp(-30);
  // Two levels of 5 % armour take off 10 %: 30 * 0.9 = 27.
  EXPECT_THAT(HpLost(), About(27));
  game.Run(6);
  // Repair gives back 10 % of the raw 30, so 27 - 3 = 24 remain; a share of the softened 27 would
  // leave 24.3, outside the tolerance.
  EXPECT_NEAR(HpLost(), 24, 0.05);

  range.Grant({Heal});
  EXPECT_EQ(HpLost(), 0);
  EXPECT_FALSE(tank.IsAbilitySelected(Heal));
}

TEST_F(TankTest, ABossAttackBreaksTheShieldFirstAndHurtsAfterTheInvincibility) {
  range.Grant({Shield});
  Instantiate([](Object& beam) {
    beam.Add<Collider>(ColliderOptions{.layer = Layer::BossAttack, .radius = 2});
    beam.Add<BossAttackColliderController>().attackDamage = 40;
  });
  game.Run(0.3);
  EXPECT_TRUE(tank.TankBuff->Shield->IsBroken);
  EXPECT_EQ(HpLost(), 0);
  // The beam has not moved, so it strikes again once the invincibility after the broken shield is
  // over, and by now it has done so once.
  game.Run(0.4);
  EXPECT_EQ(HpLost(), 40);
}

TEST_F(TankTest, InTheExtraGoldWaveAHitCostsTimeInstead) {
  InGameManager& run = *InGameManager::Instance;
  run.IsExtraGoldWave = true;
  run.ExtraGoldWaveTime = 20;
  tank.AddHp(-FiringRange::kHp);
  tank.AddHp(1);
  EXPECT_EQ(HpLost(), 0);
  // The blow takes 5 s off the 20 instead of hit points, and the heal of 1 leaves the clock alone.
  EXPECT_EQ(run.ExtraGoldWaveTime, 15);
}

TEST_F(TankTest, AWreckTouchesNothingAndComesBackAtHalfHealthAndUntouchable) {
  InGameManager::Instance->WaveIndex = 6;
  tank.AddHp(-tank.MaxHp);
  EXPECT_TRUE(tank.IsDie);
  EXPECT_FALSE(IsFighting());
  player.WaitFor(Player::kRevive);
  EXPECT_FALSE(tank.localCollider->Enabled());

  player.Tap("repairButton");
  ASSERT_TRUE(game.RunUntil([&] { return !tank.IsDie; }, 5));
  EXPECT_TRUE(IsFighting());
  game.Run(2.8);
  // At 2.8 s after the revival even a direct AddHp is ignored; at 3.1 s the same call counts and
  // the collider is back on.
  tank.AddHp(-1);
  EXPECT_EQ(tank.CurrentHp, tank.MaxHp / 2);
  game.Run(0.3);
  EXPECT_TRUE(tank.localCollider->Enabled());
  tank.AddHp(-1);
  EXPECT_EQ(tank.CurrentHp, tank.MaxHp / 2 - 1);
}

TEST_F(TankTest, WhenTheLastCubeTakesTheTankWithItTheWaveEndsOnlyOnceItIsBack) {
  InGameManager& run = *InGameManager::Instance;
  run.WaveIndex = 6;
  tank.AddHp(-(tank.MaxHp - 1));
  game.Run(1);
  // Taken before the ramming cube joins the list; returning the corner cube afterwards leaves the
  // ramming one as the last enemy.
  EnemyController* corner = EnemyManager::Instance->EnemyList.front();
  range.AddTarget(kZero, {.hp = 5, .tier = 4});
  corner->ReturnEnemy();
  game.Step(2);
  ASSERT_TRUE(tank.IsDie);
  ASSERT_THAT(EnemyManager::Instance->EnemyList, IsEmpty());

  player.WaitFor(Player::kRevive);
  EXPECT_FALSE(Player::IsOn(Player::kPick));
  player.Tap("repairButton");
  player.WaitFor(Player::kPick);
  EXPECT_FALSE(tank.IsDie);
  EXPECT_EQ(run.WaveIndex, 6);
}

TEST_F(TankTest, ADeathInOneRunDoesNotReachIntoTheNext) {
  // Moves the tank off its anchor, so that the position check after FinishGame proves it was put
  // back.
  tank.Owner().SetPosition(kAhead);
  game.Step();
  tank.AddHp(-tank.MaxHp);
  InGameManager& run = *InGameManager::Instance;
  run.FinishGame();
  EXPECT_EQ(tank.CurrentPosition, run.defaultTankAnchor->Position());
  EXPECT_TRUE(tank.localCollider->Enabled());

  tank.SetTankStat(FiringRange::kHp, kDamage, config.moveSpeed);
  run.StartWave(1, 1, /*isChallengeMode=*/false);
  // Leaves time for anything still pending from the death to show itself in the new run.
  game.Run(3);
  EXPECT_TRUE(Player::IsOn(Player::kPick));
  EXPECT_FALSE(Player::IsOnResult());
}

}  // namespace
}  // namespace brakkon
