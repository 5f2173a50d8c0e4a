/*
 * Tests the abilities of a run by firing at target cubes and reading the hits that each cube
 * records. Most cases take one path: place the cubes, set the numbers that matter in the shared
 * UserConfig, grant abilities, shoot, and let game time pass. A parameterised suite compares the
 * first hit of an ability with the gun's damage times its multiplier, while the other tests look
 * at counts, timing and order. Two tests build their own game, one for a longer frame and one to
 * compare the arena before and after a run.
 */
#include "arsenal/abilities/shield_controller.h"
#include "arsenal/abilities/shuriken_controller.h"
#include "arsenal/armory_controller.h"
#include "arsenal/range_test.h"
#include "arsenal/tank_buff_controller.h"
#include "arsenal/tank_motor.h"
#include "battle/crowd_control_manager.h"
#include "battle/enemy_manager.h"
#include "battle/fx_manager.h"
#include "battle/in_game_manager.h"

namespace brakkon {
namespace {

using enum AbilityType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct DamageCase {
  const char* name;
  AbilityType ability;
  // A pointer to member lets the table name the setting before any game, and with it a UserConfig,
  // exists.
  float UserConfig::*multiply;
  // Off the line of the main gun's bullet.
  Vec3 target;
  // Whether the ReinforceDrone research raises this damage; it holds for the guardian turret as
  // well.
  bool isDrone = false;
};

const DamageCase kDamageCases[] = {
    {"Mine", Mine, &UserConfig::mineDamageMultiply, {0, 0, 0}},
    {"MinigunDrone", MinigunDrone, &UserConfig::minigunDroneDamageMultiply, {6, 0, 0}, true},
    {"RadiationDrone", RadiationBulletDrone, &UserConfig::radiationDroneDamageMultiply, {4, 0, 0}, true},
    {"Shuriken", Shuriken, &UserConfig::shurikenDamageMultiply, {2.2f, 0, 6}},
    {"RevolveShuriken", RevolveShuriken, &UserConfig::revolveShurikenDamageMultiply, {4, 0, 0}},
    {"BouncingShuriken", BouncingShuriken, &UserConfig::bouncingShurikenDamageMultiply, {6, 0, 0}},
    {"GuardianTurret", GuardianTurret, &UserConfig::guardianTurretDamageMultiply, {6, 0, 0}, true},
    {"FlameNova", FlameNova, &UserConfig::fireStormDamageMultiply, {6, 0, 0}},
    {"Icicle", Icicle, &UserConfig::icicleDamageMultiply, {6, 0, 0}},
    {"ThunderStorm", ThunderStorm, &UserConfig::thunderStormDamageMultiply, {6, 0, 0}},
};

class AbilityDamageTest : public RangeTest, public testing::WithParamInterface<DamageCase> {
 protected:
  // Grants the ability, fires once and gives the amount of the first hit that the cube takes. If
  // none comes within five seconds it gives 0, which fails the comparison in the tests.
  float FirstHit() {
    const DamageCase& ability = GetParam();
    TargetCube& target = range.AddTarget(kCorner, {.tier = UserConfig::cubeMaxTier});
    // For the mine the cube waits in its corner. Its place is the origin, where the tank still
    // stands, so it moves there only after the tank has left.
    if (ability.ability != Mine) target.MoveTo(ability.target);
    range.Grant({ability.ability});
    range.Shoot();
    if (ability.ability == Mine) {
      // The mine lies under the tank, which has to make way.
      tank.Owner().SetPosition(-kAhead);
      game.Run(0.5);
      target.MoveTo(ability.target);
    }
    return game.RunUntil([&] { return !target.hits.empty(); }, 5) ? target.hits.front() : 0;
  }
};

TEST_P(AbilityDamageTest, IsItsShareOfTheGunsDamage) {
  EXPECT_THAT(FirstHit(), About(kDamage * config.*GetParam().multiply));
}

TEST_P(AbilityDamageTest, GrowsWithAttackUpCriticalAndTheDroneTalentOnly) {
  Research(TalentType::ReinforceDrone, 2);
  Research(TalentType::ReinforceBullet, 2);
  // Makes every hit critical, so that the result does not hang on chance.
  config.criticalPer = 1;
  // Rampage and the bullet research are active too but have no factor in the expected amount, so
  // any effect of theirs on an ability's damage fails the test.
  range.Grant({AttackUp, Critical, Rampage});
  MainGun().SetOnRampage();

  // The drone research adds 8 % a level in the shipped balance (Research6_upgrade): two levels make 1.16.
  const float talent = GetParam().isDrone ? 1.16f : 1;
  // The revolving blade doubles its damage on a critical hit, whatever criticalMultiply says.
  const float critical = GetParam().ability == RevolveShuriken ? 2 : config.criticalMultiply;
  // The bonuses multiply one another. With an attackUpPer of 0.2 and a criticalMultiply of 3, a
  // drone would deal 1.2 × 1.16 × 3 = 4.176 times its plain amount.
  EXPECT_THAT(FirstHit(), About(kDamage * config.*GetParam().multiply * (1 + config.attackUpPer) * talent * critical));
}

// GoogleTest builds test names from these, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(RunAbilities, AbilityDamageTest, testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return info.param.name; });

using AbilitiesTest = RangeTest;

TEST_F(AbilitiesTest, AnAbilityLaunchesOnTheFirstShotAndThenOnEveryNth) {
  TargetCube& target = range.AddTarget({6, 0, 0});
  config.thunderStormRequiredAttackCount = 3;
  range.Grant({ThunderStorm});
  std::vector<size_t> strikesSoFar;
  for (int shot = 0; shot < 7; ++shot) {
    range.Shoot();
    // Gives the strike time to land before the hits are counted.
    game.Run(0.3);
    strikesSoFar.push_back(target.hits.size());
  }
  // With a count of 3, shots 1, 4 and 7 launch a strike, so the running total rises at just those
  // places.
  EXPECT_THAT(strikesSoFar, ElementsAre(1, 1, 1, 2, 2, 2, 3));
}

TEST_F(AbilitiesTest, IciclesFreezeTheFirstThreeAndTheNovaSetsAllInReachAlight) {
  std::vector<TargetCube*> targets;
  for (Vec3 position : {Vec3(12, 0, 0), Vec3(-6, 0, 0), Vec3(6, 0, 0), Vec3(0, 0, -3)})
    targets.push_back(&range.AddTarget(position));
  range.Grant({Icicle, FlameNova});
  range.Shoot();
  game.Run(0.6);
  // The fourth cube is the nearest to the origin, 3 units away, yet stays unfrozen: the icicles go
  // by the order in which the cubes were added, not by distance.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(targets[i]->crowdControlMgr->GetIsFrozen(), i < 3) << i;

  game.Run(config.fireStormBurningTick + 0.5);
  // The one hit is the icicle's. At 12 units the cube is beyond the nova's reach and does not
  // burn.
  EXPECT_THAT(targets[0]->hits, SizeIs(1));
  // No icicle struck this cube, so the burning is the nova's work.
  EXPECT_THAT(targets[3]->hits, Contains(About(kDamage * config.fireStormBurningDamageMultiply)));
}

TEST_F(AbilitiesTest, TheThrownBladeReboundsTwiceAndIsGoneAtTheThirdWall) {
  // Both cubes stand to the side of the gun's line, so the hits counted are the blade's.
  TargetCube& north = range.AddTarget({1.2f, 0, 6});
  TargetCube& south = range.AddTarget({1.2f, 0, -6});
  range.Grant({Shuriken});
  range.Shoot();
  game.Run(15);
  // The way is north, south, north; the enemy cut last is spared on the way back from a wall.
  EXPECT_THAT(north.hits, SizeIs(2));
  EXPECT_THAT(south.hits, SizeIs(1));
}

TEST_F(AbilitiesTest, TheThrownBladesWallSparkSpraysAlongWhicheverWallItMeets) {
  range.AddTarget(kCorner);
  const Object& effects = FxManager::Instance->Owner();
  const auto spark = [&]() -> const Object* {
    const auto active = std::ranges::find_if(effects.Children(), &Object::IsActive);
    return active == effects.Children().end() ? nullptr : *active;
  };
  const struct {
    const char* wall;
    Vec3 throwTo;
  } kWalls[] = {{"top", kForward}, {"bottom", -kForward}, {"right", kRight}, {"left", -kRight}};
  for (const auto& [wall, throwTo] : kWalls) {
    SCOPED_TRACE(wall);
    // Without this, spark() could return the effect of the previous throw.
    for (Object* effect : effects.Children()) effect->SetActive(false);
    // Thrown directly rather than by a shot, so that the test can choose the wall.
    ArmoryController::Instance->shuriken[0]->SetShuriken(tank.TankWeapon, kZero, throwTo);
    ASSERT_TRUE(game.RunUntil([&] { return spark(); }, 3));
    // As many sparks each way along the wall, and none out of the arena.
    Vec3 sprays = kZero;
    for (const Object* emitter : spark()->Children()) {
      const Vec3 way = Normalize(Horizontal(emitter->Rotation() * kForward));
      // A dot product of zero means a right angle to the throw, which is the direction of the
      // wall.
      EXPECT_LT(std::abs(glm::dot(way, throwTo)), 1e-4f);
      sprays += way;
    }
    // A sum of zero would also come from an effect without emitters, so at least two are required.
    EXPECT_GE(spark()->Children().size(), 2);
    EXPECT_LT(Length(sprays), 1e-4f);
  }
}

TEST_F(AbilitiesTest, TheBouncingBladeIsSpentEvenBetweenEnemiesThatOverlap) {
  TargetCube& first = range.AddTarget({6, 0, 0}, {.tier = 3});
  TargetCube& second = range.AddTarget({6.3f, 0, 0}, {.tier = 3});
  range.Grant({BouncingShuriken});
  range.Shoot();
  game.Run(2);
  // The hits on both cubes together use up the bounces exactly, though the cubes are only 0.3
  // apart.
  EXPECT_EQ(first.hits.size() + second.hits.size(), config.bouncingShurikenBouncingCount);
}

TEST_F(AbilitiesTest, NoMoreThanThreeTurretsStand) {
  TargetCube& target = range.AddTarget({6, 0, 0});
  // Each shot now brings a turret, so five shots ask for five.
  config.guardianTurretRequiredAttackCount = 1;
  // So long a pause between shots that each turret hits once during the test, and the number of
  // hits is the number of turrets.
  config.guardianTurretAttackSpeed = 100;
  range.Grant({GuardianTurret});
  range.Shoot(5);
  game.Step(2);
  EXPECT_THAT(target.hits, SizeIs(3));
}

TEST_F(AbilitiesTest, TheShieldMeetsEachTouchingCubeOnceAndGrowsBackOnlyInAFight) {
  range.AddTarget(kCorner);
  range.Grant({Shield});
  std::vector<TargetCube*> touching;
  for (Vec3 position : {Vec3(1.7f, 0, 1.7f), Vec3(-1.2f, 0, 0), Vec3(0, 0, -1.2f)}) {
    // A splitChance of 1 makes sure that each cube breaks into two halves.
    touching.push_back(&range.AddTarget(position, {.hp = 5, .tier = 2, .splitChance = 1}));
  }
  game.Step();
  const ShieldController& shield = *tank.TankBuff->Shield;
  for (TargetCube* cube : touching) EXPECT_THAT(cube->hits, SizeIs(1));
  std::vector<EnemyController*> enemies = EnemyManager::Instance->EnemyList;
  // The cube in the corner and two halves for each of the three broken cubes: 1 + 2 × 3 = 7.
  EXPECT_THAT(enemies, SizeIs(1 + 2 * touching.size())) << "the halves were not there when the step began";
  EXPECT_TRUE(shield.IsBroken);
  // The halves appear beside the tank in the same step, and they must not hurt it either.
  EXPECT_EQ(tank.CurrentHp, tank.MaxHp);

  // Starts at 1 to keep the cube in the corner, so that the fight still has an enemy.
  for (size_t i = 1; i < enemies.size(); ++i) enemies[i]->ReturnEnemy();
  MainGun().SetIsFireEnable(false);
  // More than the full regrowth time passes while the gun is off, and none of it may count.
  game.Run(config.shieldRegenTime + 1);
  MainGun().SetIsFireEnable(true);
  // Counted from the moment the gun is on again, this ends 0.2 seconds too early, and the next
  // wait ends 0.2 seconds past the mark.
  game.Run(config.shieldRegenTime - 0.2);
  EXPECT_TRUE(shield.IsBroken);
  game.Run(0.4);
  EXPECT_FALSE(shield.IsBroken);
}

TEST_F(AbilitiesTest, LightningOrbsStunWithoutDamageUntilAllAreSpent) {
  TargetCube& target = range.AddTarget({2.2f, 0, 0});
  config.lightningShieldRegenTime = 20;
  range.Grant({LightningShield});
  const auto isStunned = [&] { return target.crowdControlMgr->GetCrowdControlMoveSpeed() == 0; };
  game.Run(2);
  EXPECT_TRUE(isStunned());
  game.Run(config.lightningShieldStunTime + 0.1);
  // The orbs are spent and take 20 seconds to return, so the first ten seconds bring no stun and
  // the next ten must bring one.
  EXPECT_FALSE(game.RunUntil(isStunned, 10));
  EXPECT_TRUE(game.RunUntil(isStunned, 10));
  EXPECT_THAT(target.hits, IsEmpty());
}

TEST(SlowMachineTest, TheBouncingBladeCutsOnceOnArrival) {
  HeadlessOptions options = Saved(RecordAt(1));
  options.frameTime = 1 / 20.0f;
  HeadlessGame game(options);
  Player player(game);
  FiringRange range(game, player);
  // Enough for one cut at each cube. A blade that cut the first one twice would have none left for
  // the second.
  UserConfig::Instance->bouncingShurikenBouncingCount = 2;
  // A frame's stride takes the blade from outside either cube to its very middle.
  TargetCube& east = range.AddTarget({6.22f, 0, 0});
  TargetCube& west = range.AddTarget({-6.22f, 0, 0});
  range.Grant({BouncingShuriken});
  range.Shoot();
  game.Run(2);
  EXPECT_THAT(east.hits, SizeIs(1));
  EXPECT_THAT(west.hits, SizeIs(1));
}

TEST(EndOfRunTest, NothingOfAnyAbilityRemainsAndTheNextRunStartsClean) {
  HeadlessGame game(Saved(RecordAt(1)));
  Player player(game);
  player.GoToLobby();
  UserData::Instance->talentLevelList[TalentType::MultiShuriken] = 1;
  const std::vector<std::string> before = ThingsInTheArena();
  TankController& tank = *TankController::Instance;
  {
    // The range has a block to itself, so that it is gone before the arena is compared with its
    // earlier state.
    FiringRange range(game, player);
    range.AddTarget({8, 0, 0});
    range.AddTarget({-8, 0, 0});
    for (int i = 0; i < kRunAbilityCount; ++i) tank.AddAbility(static_cast<AbilityType>(i));
    MainGun().CollisionToEnemy();
    tank.SetOnEscapeSystem();
    // The run ends with everything in the air and the second shuriken still to be thrown.
    range.Shoot();
    game.Step(3);
    InGameManager::Instance->FinishGame();
    InGameManager::Instance->SetMainMenu();
    game.Run(2);
  }
  EXPECT_EQ(ThingsInTheArena(), before);
  EXPECT_THAT(ArmoryController::Instance->BulletsInUse(), IsEmpty());

  player.StartRun();
  player.WaitFor(Player::kPick);
  for (int i = 0; i < kRunAbilityCount; ++i) EXPECT_FALSE(tank.IsAbilitySelected(static_cast<AbilityType>(i))) << i;
  EXPECT_EQ(MainGun().GetAttackUpPercent(), 1);
  EXPECT_EQ(tank.TankMotor->MoveSpeed, UserConfig::Instance->moveSpeed);

  player.GoToLobby();
  FiringRange range(game, player);
  TargetCube& target = range.AddTarget({0, 0, 6});
  range.Grant({ThunderStorm});
  range.Shoot();
  game.Run(1);
  const float thunder = FiringRange::kDamage * UserConfig::Instance->thunderStormDamageMultiply;
  // Exactly one plain bullet and one strike. A leftover ability would add a hit, and a leftover
  // bonus would change an amount.
  EXPECT_THAT(target.hits, testing::UnorderedElementsAre(FiringRange::kDamage, thunder));
}

}  // namespace
}  // namespace brakkon
