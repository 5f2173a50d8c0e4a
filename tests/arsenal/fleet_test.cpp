/*
 * Drives the tank types in its table, each as the player's tank and as an escort, and checks the
 * amounts by which they hurt a cube. A saved record names the tanks, a headless game loads it, and
 * a firing range provides cubes that record their hits. FleetTest gives each kind of hit a
 * multiplier of its own and fights twice, to see that a run leaves nothing behind. The tests after
 * it look at single weapons, trails and escorts, and get their game, player and range from one
 * struct. They read and change the shared UserConfig, which is there only once a game has been
 * built.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "arsenal/damage.h"
#include "arsenal/sub_tanks/sub_tank_controller.h"
#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "arsenal/weapons/laser_controller.h"
#include "battle/crowd_control_manager.h"
#include "battle/in_game_manager.h"
#include "data/user_config.h"
#include "screens/run/pause_ui_controller.h"
#include "support/firing_range.h"
#include "support/records.h"

namespace brakkon {
namespace {

using enum AbilityType;
using testing::IsEmpty;
using testing::SizeIs;

constexpr float kDamage = FiringRange::kDamage;
constexpr Vec3 kAhead{0, 0, 4.5f};

// Writes both escort places, so that no escort of RichRecord's stays in the fight.
UserData RecordWith(TankType tank, std::optional<TankType> escort = {}) {
  UserData record = RichRecord();
  record.selectedTankIndex = ToIndex(tank);
  record.firstSubTankIndex = escort ? ToIndex(*escort) : UserData::kNoSubTank;
  record.secondSubTankIndex = UserData::kNoSubTank;
  return record;
}

// Whole hundredths can be kept in a set and compared exactly, without regard to small rounding
// errors: 10.504 becomes 1050.
int Hundredths(float damage) { return static_cast<int>(std::lround(damage * 100)); }

// One kind of hit that a tank type deals besides its bullets.
struct Hit {
  float UserConfig::*multiply;
  // From an escort, too, it gains from AttackUp.
  bool isAlwaysBoosted = false;
};

// The grants go to the player's tank even when the type is only its escort. The specials are
// listed on the pause screen only when the type is the player's own tank.
struct TankCase {
  const char* name;
  TankType type;
  std::vector<AbilityType> grants = {};
  std::vector<AbilityType> specials = {};
  std::vector<Hit> hits = {};
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// TankCase. Failures then show the name instead of raw bytes.
void PrintTo(const TankCase& tank, std::ostream* out) { *out << tank.name; }

const TankCase kTanks[] = {
    {"Destroyer", TankType::Destroyer},
    {"DestroyerMk2", TankType::DestroyerMk2, {MultiShot}},
    {"Gatling", TankType::Gatling, {AttackSpeedUp}},
    {"GatlingMk2", TankType::GatlingMk2, {AttackSpeedUp, SpeedUp}},
    {"Mammoth", TankType::Mammoth, {DoubleShot}},
    {"MammothMk2", TankType::MammothMk2, {DoubleShot}, {SwarmMissile}, {{&UserConfig::swarmMissileDamageMultiply}}},
    {"Tesla", TankType::Tesla, {}, {ElectrickShock}, {{&UserConfig::teslaDamageMultiply, true}}},
    {"Plasma",
     TankType::Plasma,
     {},
     {PlasmaBomb},
     {{&UserConfig::plasmaDamageMultiply}, {&UserConfig::plasmaSeperateDamageMultiply}}},
    {"PhotonCruiser",
     TankType::PhotonCruiser,
     {},
     {PhotolyticLaser, ScavengerDrone},
     {{&UserConfig::laserDamageMultiply}, {&UserConfig::scavengerDroneDamageMultiply, true}}},
    {"Sonic", TankType::Sonic, {Shield}, {ShockWave}},
    {"BattleShip",
     TankType::BattleShip,
     {},
     {Bombard, EnergyCannon},
     {{&UserConfig::bombardDamageMultiply}, {&UserConfig::energyCannonDamageMultiply}}},
    {"BlazeTank",
     TankType::BlazeTank,
     {FlameNova},
     {Blaze},
     {{&UserConfig::fireStormDamageMultiply, true}, {&UserConfig::fireStormBurningDamageMultiply, true}}},
    {"Frost", TankType::Frost, {Icicle}, {PathOfFrost}, {{&UserConfig::icicleDamageMultiply, true}}},
};

// Each type as the player's tank, and as the escort of a Destroyer that holds its fire.
class FleetTest : public testing::TestWithParam<std::tuple<TankCase, bool>> {
 protected:
  // Gives every kind of hit an amount of its own, so that none can pass for another.
  void SetMultipliersApart() {
    // The hits get 2.1, 3.1 and so on, while bullets stay at 1.
    float multiply = 2.1f;
    for (const Hit& hit : tank.hits) UserConfig::Instance->*hit.multiply = multiply++;
    // Keeps MultiShot from giving the bullets a second amount.
    UserConfig::Instance->multishotDamagePer = 0;
  }

  // The player's tank gains from AttackUp on everything. An escort gains only on hits marked
  // isAlwaysBoosted: for Tesla as an escort the set holds the plain damage for bullets, and the
  // damage × 2.1 × boost for its special hit.
  std::set<int> ExpectedAmounts() const {
    const float boost = 1 + UserConfig::Instance->attackUpPer;
    std::set<int> amounts{Hundredths(kDamage * (isEscort ? 1 : boost))};
    for (const Hit& hit : tank.hits) {
      amounts.insert(
          Hundredths(kDamage * UserConfig::Instance->*hit.multiply * (isEscort && !hit.isAlwaysBoosted ? 1 : boost)));
    }
    return amounts;
  }

  // An escort fires by itself, so time only has to pass; the player's tank is made to shoot.
  void Fight(FiringRange& range, double seconds) { isEscort ? game.Run(seconds) : range.ShootFor(seconds); }

  const TankCase& tank = std::get<0>(GetParam());
  const bool isEscort = std::get<1>(GetParam());
  // Must be declared after the two members above, which choose its record, and before the player,
  // which uses it.
  HeadlessGame game{Saved(isEscort ? RecordWith(TankType::Destroyer, tank.type) : RecordWith(tank.type))};
  Player player{game};
};

TEST_P(FleetTest, HurtsACubeByTheRightAmountsAndLeavesNothingBehind) {
  player.GoToLobby();
  // The same wait as after each run below, so that both lists are taken from a lobby that has
  // settled.
  game.Run(2);
  const std::vector<std::string> before = ThingsInTheArena();
  SetMultipliersApart();

  // The second run shows that the first has left the weapons in working order.
  for (int run = 0; run < 2; ++run) {
    FiringRange range(game, player);
    std::vector<AbilityType> listed = tank.grants;
    if (!isEscort) listed.insert(listed.end(), tank.specials.begin(), tank.specials.end());
    // Compared before AttackUp is granted, while the list holds only what the tank brings along.
    EXPECT_EQ(PauseUIController::Instance->abilityList, listed);
    for (const AbilityType grant : tank.grants) EXPECT_TRUE(TankController::Instance->IsAbilitySelected(grant));

    range.Grant({AttackUp});
    TargetCube& target = range.AddTarget(kAhead, {.tier = 3});
    Fight(range, 9);
    std::set<int> amounts;
    for (const float hit : target.hits) amounts.insert(Hundredths(hit));
    // Comparing sets catches a missing amount as well as a stray one, so nine seconds must be
    // enough for each weapon to hit at least once.
    EXPECT_EQ(amounts, ExpectedAmounts()) << "in run " << run;

    // The fight goes on right up to the return to the lobby, so weapons still at work have to be
    // cleared away too.
    Fight(range, 2.5);
    player.GoToLobby();
    game.Run(2);
    EXPECT_EQ(ThingsInTheArena(), before) << "after run " << run;
  }
}

// Thirteen types in two roles make 26 cases, with names such as Tesla and TeslaAsEscort.
INSTANTIATE_TEST_SUITE_P(Tanks, FleetTest, testing::Combine(testing::ValuesIn(kTanks), testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "AsEscort" : "");
                         });

// Members are built in the order of their declaration: the game comes first, because the player,
// the range and the two references depend on it. The tests unpack the struct by position, so a new
// or moved member means a change to each of those bindings.
struct Range {
  explicit Range(const UserData& record) : game(Saved(record)) {}

  HeadlessGame game;
  Player player{game};
  FiringRange range{game, player};
  TankController& tank = *TankController::Instance;
  UserConfig& config = *UserConfig::Instance;
};

TEST(LaserTest, HitsTenTimesASecondAndDoesNotOutlastAReset) {
  auto [game, player, range, tank, config] = Range(RecordWith(TankType::PhotonCruiser));
  TargetCube& target = range.AddTarget(kAhead);
  const LaserController& laser = *tank.Owner().GetInChildren<LaserController>();
  const float amount = kDamage * config.laserDamageMultiply;
  // One shot short of the beam, so the laser must still be off.
  range.Shoot(config.laserRequiredAttackCount - 1);
  EXPECT_FALSE(laser.IsOn());
  range.Shoot();
  game.Run(config.laserDuration + 0.5);
  // Only hits of exactly the laser's amount are counted, which leaves the bullets out. A beam of 2
  // seconds would give 20, with one more or less allowed for where the ticks fall.
  EXPECT_NEAR(std::ranges::count(target.hits, amount), config.laserDuration * 10, 1);

  // As when the showroom moves on to the next tank in mid-beam, and this one is driven later.
  range.Shoot(config.laserRequiredAttackCount);
  ASSERT_TRUE(laser.IsOn());
  tank.ResetTankState(InGameCameraController::AngleState::InGame);
  EXPECT_FALSE(laser.IsOn());
  InGameManager::Instance->SelectTank(ToIndex(TankType::Destroyer));
  InGameManager::Instance->SelectTank(ToIndex(TankType::PhotonCruiser));
  // Forgets the earlier beams, so that a hit counted below can only come from one that outlived
  // the reset.
  target.hits.clear();
  game.Run(1);
  EXPECT_EQ(std::ranges::count(target.hits, amount), 0);
}

TEST(LaserTest, InTheShowroomTheFirstBeamComesOnTheFifthShot) {
  auto [game, player, range, tank, config] = Range(RecordWith(TankType::PhotonCruiser));
  const LaserController& laser = *tank.Owner().GetInChildren<LaserController>();
  // If the usual count were 5 or less, the test would pass without any special rule for the
  // showroom.
  ASSERT_GT(config.laserRequiredAttackCount, 5);
  MainGun().SetWeaponInfo(kDamage);
  MainGun().SetShopWeaponCoolTime();
  range.Shoot(4);
  EXPECT_FALSE(laser.IsOn());
  range.Shoot();
  EXPECT_TRUE(laser.IsOn());
}

TEST(ShockWaveTest, TheTankAnswersEveryHalfSecondAndAnEscortEveryTen) {
  auto [game, player, range, tank, config] = Range(RecordWith(TankType::Sonic, TankType::Sonic));
  TargetCube& bystander = range.AddTarget({2.6f, 0, 0});
  MainGun().SetIsFireEnable(false);
  for (int frame = 0; frame < 75; ++frame) {
    // Contact is reported on every frame, yet only three waves come of it: at the first touch,
    // after half a second and after a whole one.
    MainGun().CollisionToEnemy();
    game.Step();
  }
  EXPECT_THAT(bystander.hits, SizeIs(3));
  // A fixed scratch, whatever the gun's damage and bonuses.
  EXPECT_THAT(bystander.hits, testing::Each(testing::FloatEq(0.1f)));
  EXPECT_LT(bystander.crowdControlMgr->GetCrowdControlMoveSpeed(), 1);

  // The escort has to stay where the test puts it instead of going back to the tank.
  tank.firstSubTank->SetOnOffFollowMainTank(false);
  bystander.hits.clear();
  // The escort meets the cube at the start of each second and then leaves it. With ten seconds
  // between waves, the meetings at 0 and 10 seconds give the two hits.
  for (int second = 0; second < 12; ++second) {
    bystander.MoveTo({8, 0, 8});
    tank.firstSubTank->Owner().SetPosition({8, 0, 8});
    game.Run(0.5);
    tank.firstSubTank->Owner().SetPosition({-8, 0, 8});
    game.Run(0.5);
  }
  EXPECT_THAT(bystander.hits, SizeIs(2));
}

TEST(TrailTest, FireCatchesSmallCubesOnlyAndIceAnyWhileTheTrailLasts) {
  auto [game, player, range, tank, config] = Range(RecordWith(TankType::BlazeTank, TankType::Frost));
  TargetCube& small = range.AddTarget({-10, 0, 8});
  TargetCube& big = range.AddTarget({10, 0, 8}, {.tier = 4});
  TargetCube& late = range.AddTarget({10, 0, -8});
  MainGun().SetIsFireEnable(false);
  tank.firstSubTank->SetOnOffFollowMainTank(false);
  tank.firstSubTank->Owner().SetPosition(kZero);
  game.Run(0.3);
  // Both tanks leave the origin, so what the cubes meet there is the trail and not a tank.
  tank.Owner().SetPosition({0, 0, -9});
  tank.firstSubTank->Owner().SetPosition({0, 0, -9});
  game.Step();

  small.MoveTo(kZero);
  big.MoveTo(kZero);
  // Long enough for the first tick of burning and too short for a second.
  game.Run(config.blazeBurningTick + 0.2);
  EXPECT_THAT(small.hits, testing::ElementsAre(testing::FloatEq(kDamage * config.blazeBurningDamageMultiply)));
  // The bigger cube does not burn, but the next check shows that it was on the trail, since the
  // ice caught it.
  EXPECT_THAT(big.hits, IsEmpty());
  EXPECT_TRUE(big.crowdControlMgr->GetIsFrozen());

  // The trails have faded by now, so the late cube must come through the same spot untouched.
  game.Run(3);
  late.MoveTo(kZero);
  game.Run(1);
  EXPECT_THAT(late.hits, IsEmpty());
  EXPECT_FALSE(late.crowdControlMgr->GetIsFrozen());
}

TEST(EscortTest, ItsPodOpensWithASalvoAndItsIciclesKeepTheBeamsPace) {
  UserData record = RecordWith(TankType::Destroyer, TankType::MammothMk2);
  record.secondSubTankIndex = ToIndex(TankType::Frost);
  auto [game, player, range, tank, config] = Range(record);
  // The multipliers 3 and 5 set missiles and icicles apart from each other and from plain bullets.
  config.swarmMissileDamageMultiply = 3;
  config.icicleDamageMultiply = 5;
  // The escort must not go by this count. If it did, icicles would appear in the first stretch
  // below.
  config.icicleRequiredAttackCount = 1;
  TargetCube& target = range.AddTarget(kAhead, {.tier = 3});
  const auto hitsOf = [&target](float multiply) { return std::ranges::count(target.hits, kDamage * multiply); };

  // attackSpeed is the time between two shots. With a count of 10 and 0.5 seconds this would be
  // 4.5 seconds, so a missile hit by then must come from an opening salvo.
  game.Run((config.swarmMissileRequiredAttackCount - 1) * config.attackSpeed);
  EXPECT_GT(hitsOf(3), 0);
  EXPECT_EQ(hitsOf(5), 0);
  // Together the two waits come to laserRequiredAttackCount + 3 intervals, just past the beam's
  // count, so one icicle is due.
  game.Run((config.laserRequiredAttackCount - config.swarmMissileRequiredAttackCount + 4) * config.attackSpeed);
  EXPECT_EQ(hitsOf(5), 1);
}

TEST(EscortTest, FollowsTheTankAndShootsAtWhatIsNearestToIt) {
  auto [game, player, range, tank, config] = Range(RecordWith(TankType::Destroyer, TankType::Destroyer));
  Object& escort = tank.firstSubTank->Owner();
  // This cube is 5 units from the tank's place at the origin and the other about 3.6, but seen
  // from the escort, behind and to the left, this one is nearer.
  TargetCube& nearEscort = range.AddTarget({-4, 0, -3});
  TargetCube& nearTank = range.AddTarget({2, 0, 3});
  game.Run(2);
  EXPECT_THAT(nearEscort.hits, IsEmpty());
  EXPECT_THAT(nearTank.hits, testing::Not(IsEmpty()));

  tank.Owner().SetPosition({10, 0, -6});
  game.Run(3);
  // The point is one unit to the left of the tank and one behind it; the escort may be between 1
  // and 2 units away from it.
  EXPECT_NEAR(Distance(escort.Position(), {9, 0, -7}), 1.5f, 0.5f);
}

}  // namespace
}  // namespace brakkon
