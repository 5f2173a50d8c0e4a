/*
 * Fires the main gun at target cubes and compares the hits each cube recorded, or the bullets
 * still in use, with figures worked out from the config. Game time must run after a shot before
 * its hits can be read. Where a test changes the config, it does so before granting abilities.
 */
#include "arsenal/armory_controller.h"
#include "arsenal/range_test.h"
#include "arsenal/tank_model_controller.h"

namespace brakkon {
namespace {

using enum AbilityType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using MainGunTest = RangeTest;

const std::vector<BulletController*>& Bullets() { return ArmoryController::Instance->BulletsInUse(); }

TEST_F(MainGunTest, EveryBarrelFiresTwiceAtItsOwnShare) {
  using enum TankModelController::Barrel;
  const std::pair<int, float> shares[] = {{kFrontBarrel, 0},
                                          {kFirstMultiBarrel, config.multishotDamagePer},
                                          {kSecondMultiBarrel, config.multishotDamagePer},
                                          {kBackBarrel, config.backShotDamagePer},
                                          {kLeftBarrel, config.sideShotDamagePer},
                                          {kRightBarrel, config.sideShotDamagePer}};
  std::vector<TargetCube*> targets;
  range.Aim(kForward);
  for (const auto& [index, share] : shares) {
    const Object& barrel = *tank.TankModel->GetBarrelTransform(index);
    targets.push_back(&range.AddTarget(Horizontal(barrel.Position() + barrel.Forward() * 9.0f)));
  }
  range.Grant({DoubleShot, MultiShot, SideShot, BackShot});
  range.Shoot();
  // Six barrels with two bullets each make 12, all in use before any frame has run.
  EXPECT_THAT(Bullets(), SizeIs(12));
  game.Run(1);
  for (const auto& [index, share] : shares) {
    // The targets were added in the order of the rows but are looked up by barrel index, so the
    // rows must follow the barrels' values from 0 up.
    EXPECT_THAT(targets[index]->hits, ElementsAre(About(kDamage * (1 + share)), About(kDamage * (1 + share)))) << index;
  }
  EXPECT_THAT(Bullets(), IsEmpty());
}

TEST_F(MainGunTest, APiercingBulletGrowsAtEachPassAndItsFragmentsFlyOnlyOnce) {
  // Two passes mean three hits, at z = 4, 6 and 8, and leave the cube at 10 untouched.
  config.piercingCount = 2;
  std::vector<TargetCube*> row;
  for (float z : {4, 6, 8, 10}) row.push_back(&range.AddTarget({0, 0, z}));
  TargetCube& besideFirst = range.AddTarget({4, 0, 3.7f});
  // Stands beside the second cube as the other does beside the first, so it would catch fragments
  // of a second burst.
  TargetCube& besideSecond = range.AddTarget({4, 0, 5.7f});
  range.Grant({PiercingShot, Furry});
  range.Shoot();
  game.Run(1);

  const float growth = 1 + config.piercingDamagePer;
  for (int i = 0; i < 3; ++i) EXPECT_THAT(row[i]->hits, ElementsAre(About(kDamage * std::pow(growth, i)))) << i;
  EXPECT_THAT(row[3]->hits, IsEmpty());
  EXPECT_THAT(besideFirst.hits, ElementsAre(About(kDamage * (1 + config.furryDamagePer))));
  EXPECT_THAT(besideSecond.hits, IsEmpty());
}

TEST_F(MainGunTest, DamageBonusesMultiplyAndRampageRunsOut) {
  TargetCube& target = range.AddTarget(kAhead);
  Research(TalentType::ReinforceBullet, 2);
  config.criticalPer = 1;
  range.Grant({AttackUp, Critical, Rampage});
  MainGun().CollisionToEnemy();
  range.Shoot();
  game.Run(config.rampageDuration);
  range.Shoot();
  game.Run(1);

  // The bullet research adds 4 % a level in the shipped balance (Research4_upgrade): two levels make 1.08.
  const float talent = 1.08f;
  const float calm = kDamage * (1 + config.attackUpPer) * talent * config.criticalMultiply;
  EXPECT_THAT(target.hits, ElementsAre(About(calm * (1 + config.rampageAttackUpPer)), About(calm)));
}

TEST_F(MainGunTest, SpeedBonusesAreTakenOffTheCooldownTogether) {
  TargetCube& target = range.AddTarget(kAhead);
  config.attackSpeed = 0.98f;
  config.attackSpeedUpPer = 0.2f;
  config.frenzyAttackSpeedUpPer = 0.3f;
  config.frenzyDuration = 10;
  range.Grant({AttackSpeedUp, Frenzy});
  MainGun().CollisionToEnemy();
  // The interval is 0.98 * (1 - 0.2 - 0.3) = 0.49 s, so ten shots leave from 0 to 4.41 s and the
  // next is due at 4.9 s. Taking the bonuses off one after the other would give 0.98 * 0.8 * 0.7 =
  // 0.549 s and only nine shots.
  range.ShootFor(4.8);
  game.Run(1);
  EXPECT_THAT(target.hits, SizeIs(10));
}

TEST_F(MainGunTest, TheBulletPoolGrowsAndWallsGiveEveryBulletBack) {
  range.AddTarget(kCorner);
  for (int degrees = 0; degrees < 360; ++degrees) MainGun().CreateBullet(kUp, Yaw(degrees), 0, 0);
  EXPECT_THAT(Bullets(), SizeIs(360));
  game.Run(2);
  EXPECT_THAT(Bullets(), IsEmpty());
}

}  // namespace
}  // namespace brakkon
