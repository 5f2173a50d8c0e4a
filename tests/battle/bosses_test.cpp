#include <gtest/gtest.h>

#include "battle/bosses/absorb_boss_controller.h"
#include "battle/bosses/absorb_child_boss_controller.h"
#include "battle/bosses/boss_attack_collider_controller.h"
#include "battle/bosses/dash_boss_controller.h"
#include "battle/bosses/drop_the_cube_boss_controller.h"
#include "battle/bosses/dropped_cube_boss_controller.h"
#include "battle/bosses/laser_boss_controller.h"
#include "battle/bosses/snake_boss_controller.h"
#include "data/constants.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/particle_system.h"
#include "scenes/sounds/sounds.h"
#include "services/mobile_social_platform_manager.h"
#include "support/boss_fights.h"
#include "support/ears.h"
#include "support/run_moments.h"

namespace brakkon {
namespace {

using enum EnemyManager::BossType;

int CountTier(int tier) { return static_cast<int>(std::ranges::count(Enemies(), tier, &EnemyController::Tier)); }

// The real game in the frame in which a boss appears.
template <class Boss = BossBase>
struct Fight {
  explicit Fight(EnemyManager::BossType type, uint64_t seed = 1, AudioOutput* audio = nullptr)
      : game(Saved(RecordAt(StageOf(type)), {.seed = seed, .audio = audio})), player(game, seed), boss(Meet(type)) {}

  Boss& Meet(EnemyManager::BossType type) { return static_cast<Boss&>(MeetBoss(player, type)); }

  // Lets the boss be watched in peace: the tank has no abilities, and what would hit it misses.
  void HideTank() {
    player.LiftThumbs();
    Tank().AbilityReset();
    Tank().SetEnabled(false);
  }

  void Hit(float share) { boss.AddHp(-share * boss.MaxHp(), true, kForward); }

  HeadlessGame game;
  Player player;
  Boss& boss;
};

class EveryBoss : public testing::TestWithParam<StageBoss> {};

TEST_P(EveryBoss, IsBeatenByTheBotAndReported) {
  for (uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Fight fight(GetParam().type, seed);
    MobileSocialPlatformManager::Instance().Authenticate([](bool) {});
    fight.game.Run(0.5);
    std::vector<std::string>& reported = fight.game.GetGameServices().reportedAchievements;
    reported.clear();

    fight.player.PlayUntil([] { return Driver().IsRunSettled(); }, 300);
    EXPECT_EQ(UserData::Instance->currentStage, GetParam().stage + 1);
    EXPECT_TRUE(Enemies().empty());
    EXPECT_EQ(reported, std::vector{fight.game.settings.*GetParam().achievementId});
  }
}

TEST_P(EveryBoss, ComesBackCleanAfterThePlayerLeftInMidFight) {
  Fight fight(GetParam().type);
  BossBase& boss = fight.boss;
  const size_t entourage = Enemies().size();
  const float damage = boss.AttackDamage;
  // Between them these catch every attack in its wind-up and in full swing.
  for (double seconds : {1.2, 5.0, 6.3, 9.0, 12.0}) {
    SCOPED_TRACE(seconds);
    fight.player.shoots = false;
    PlayFor(fight.player, seconds);
    fight.Hit(0.3f);
    boss.SetIcicleSlow();
    boss.OnCollisionToTank(kRight);
    fight.player.GoToLobby();
    EXPECT_FALSE(boss.Owner().IsActive());
    fight.game.Run(2);
    ASSERT_TRUE(Enemies().empty());

    fight.Meet(GetParam().type);
    const Vec3 entrance = boss.CurrentPosition;
    EXPECT_EQ(Enemies().size(), entourage);
    EXPECT_EQ(boss.Hp(), boss.MaxHp());
    EXPECT_EQ(boss.AttackDamage, damage);
    EXPECT_EQ(boss.EnemySize, Constants::bossSize / 2);
    fight.game.Run(1);
    EXPECT_EQ(boss.CurrentPosition, entrance);
    EXPECT_GT(boss.SecondsToAttack().value_or(1), 0.5f);
  }
}

// The bosses' own figures, in seconds, as their rules give them.
// The cube shooter fires its first volley and the drop-the-cube boss its first meteors this long after they appear.
constexpr double kFirstAttack = 4.5;
// The dash boss charges after every 4 s of roaming (the first time after 2 s), once it has aimed for 1.5 s.
constexpr double kDashRoaming = 4;
constexpr double kDashAiming = 1.5;
// The cube shooter's volleys begin 3 s after the last one ended, with a shot at once.
constexpr double kVolleyPause = 3;
// The laser boss begins a sweep its cooling time (a value of its scene) + 1.5 s + 4 s after it began the last one, the
// first after half the cooling time; each sweep warns for 1.5 s, then burns for 4 s.
constexpr double kBeamWarning = 1.5;
constexpr double kBeamBurning = 4;
// Meteors fall every 8 s, the first of a drop at once; the absorb boss calls its children 8 s after the last is gone.
constexpr double kDropPause = 8;
constexpr double kChildrenPause = 8;
// The snake takes a step of 0.5 s on a grid of 7 columns and 6 rows. Its rule may turn it aside, or away, before it
// heads for its meal, yet from any tile and heading it never needs more steps than lie between opposite corners
// (counted over every tile, heading and meal by the rule as it is written).
constexpr double kSnakeStep = 0.5;
constexpr int kSnakeSteps = (7 - 1) + (6 - 1);
// Frames, and the tap on the revive.
constexpr double kLeeway = 0.1;

// What each boss may still do once the tank is destroyed, because it was already on its way: the pair of cubes that
// ends a charge, the rest of a volley, the burn of a sweep that has begun to warn, a drop of meteors still falling, the
// meal at the end of a snake's step. And, once all of that has long landed and the tank is revived, the longest that
// it can go without attacking.
struct AftermathOf {
  EnemyManager::BossType type;
  int enemiesOnTheirWay = 0;
  int attacksOnTheirWay = 0;
  // 0 for a boss that does not attack.
  double longestLull = 0;
};

constexpr AftermathOf kAftermaths[] = {
    {Dash, 2, 1, kDashRoaming + kDashAiming},
    // The first volley has the longest wait.
    {CubeShooter, 3, 3, std::max(kFirstAttack, kVolleyPause)},
    {Chaser},
    // Plus its cooling time: a sweep may have begun just before the tank was destroyed. It adds cubes only when hurt.
    {Laser, 0, 1, kBeamWarning + kBeamBurning + kBeamWarning},
    // Two or three meteors, one each 0.7 s, each falling for 1.8 s.
    {DropTheCube, 3, 2, std::max(kFirstAttack, kDropPause)},
    {Tiny},
    {Absorb, 0, 0, kChildrenPause},
    // A meal takes the target and grows the body by one part and a new target.
    {Snake, 1, 1, kSnakeSteps* kSnakeStep},
};

TEST_P(EveryBoss, LeavesADestroyedTankAloneAndAttacksAgainOnceItIsRevived) {
  const auto row = std::ranges::find(kAftermaths, GetParam().type, &AftermathOf::type);
  ASSERT_NE(row, std::end(kAftermaths)) << "every boss needs its row of aftermaths";
  const AftermathOf& aftermath = *row;
  // Before its first attack, and in the thick of the fight, when some attack is likely to be on its way.
  for (double fought : {3.0, 13.0}) {
    SCOPED_TRACE(fought);
    Fight fight(GetParam().type);
    int attacks = 0;
    fight.boss.onAttack = [&, look = fight.boss.onAttack] {
      ++attacks;
      if (look) look();
    };
    fight.player.LiftThumbs();
    Tank().AbilityReset();
    fight.game.Run(fought);
    DestroyTank(fight.game);

    attacks = 0;
    const size_t bound = Enemies().size() + aftermath.enemiesOnTheirWay;
    size_t most = 0;
    EXPECT_FALSE(fight.game.RunUntil(
        [&] {
          most = std::max(most, Enemies().size());
          return most > bound || attacks > aftermath.attacksOnTheirWay;
        },
        600))
        << most << " enemies, " << bound << " allowed; " << attacks << " attacks";
    ASSERT_TRUE(Player::IsOn(Player::kRevive));

    UserData::Instance->gem = Constants::gemRepairCost;
    fight.player.Tap("gemRepairButton");
    ASSERT_FALSE(Tank().IsDie);
    fight.HideTank();
    if (aftermath.longestLull == 0) continue;
    double lull = aftermath.longestLull;
    if (const auto* laser = dynamic_cast<const LaserBossController*>(&fight.boss)) lull += laser->attackCoolTime;
    attacks = 0;
    EXPECT_TRUE(fight.game.RunUntil([&] { return attacks > 0; }, lull + kLeeway));
  }
}

INSTANTIATE_TEST_SUITE_P(Bosses, EveryBoss, testing::ValuesIn(kStageBosses),
                         [](const auto& info) { return info.param.name; });

// What the clock of an attack counts from, after the first.
enum class CountedFrom {
  TheLastAttack,
  // The end of a charge, heard as the pair of cubes that it sheds.
  TheCrash,
  // The moment at which the last of its children is killed; they are killed one at a time, as soon as they can
  // be hurt, and none reaches it.
  TheLastChild,
};

// The bosses that attack by the clock, in seconds from the moment they appear, worked out from their rules.
struct Timeline {
  EnemyManager::BossType type;
  // Heard as an attack begins; an attack's later sounds follow within a second.
  AudioClip heard;
  double first;
  double interval;
  CountedFrom from = CountedFrom::TheLastAttack;
};

const Timeline kTimelines[] = {
    // It stands 2.5 s, roams 2 s, aims 1.5 s and charges: 2.5 + 2 + 1.5 = 6. After a crash it stands 1.8 s, roams
    // 4 s and aims 1.5 s: 1.8 + 4 + 1.5 = 7.3. Its clock runs only while it roams.
    {Dash, sound::kBossDash, 6, 7.3, CountedFrom::TheCrash},
    // The first volley 4.5 s in; four shots 0.5 s apart, and the volley ends 0.5 s after the last: 4 x 0.5 = 2 s in
    // which the clock stands, then 3 s: 2 + 3 = 5 from one volley's first shot to the next.
    {CubeShooter, sound::kBossShot, 4.5, 5},
    // A cooling time of 6 s, set on its scene: the first sweep warns after 6 / 2 = 3 s, and each begins 6 + 1.5 of
    // warning + 4 of burning = 11.5 s after the last began; its 1.5 s of fading fall within the next cooling.
    {Laser, sound::kBossLaserHum, 3, 11.5},
    // The first drop 4.5 s in, then one every 8 s, counted from each drop's first meteor (two or three, 0.7 s apart).
    {DropTheCube, sound::kMeteorFall, 4.5, 8},
    // Children 8 s after it appears, and 8 s after the last of them is gone; the clock stands while any lives.
    {Absorb, sound::kEnemySummon, 8, 8, CountedFrom::TheLastChild},
};

TEST(BossTimeline, EachBossThatAttacksByTheClockBeginsItsAttacksWhenItsRulesSay) {
  // Frames, on either side.
  constexpr double kFrames = 0.05;
  constexpr double kWithinAnAttack = 1;
  constexpr double kBetweenKills = 0.5;
  for (const Timeline& timeline : kTimelines) {
    SCOPED_TRACE(std::ranges::find(kStageBosses, timeline.type, &StageBoss::type)->name);
    Ears ears;
    Fight fight(timeline.type, 1, &ears);
    fight.HideTank();
    if (const auto* laser = dynamic_cast<const LaserBossController*>(&fight.boss)) {
      ASSERT_EQ(laser->attackCoolTime, 6) << "the row's working";
    }
    const double summoned = Time::Elapsed();
    // When attacks begin, and the moments from which the later ones are counted.
    std::vector<double> starts;
    std::vector<double> counted;
    double lastHeard = -kWithinAnAttack;
    double lastKill = -kBetweenKills;
    std::ptrdiff_t childrenAlive = 0;
    size_t listened = ears.heard.size();
    auto* absorb = dynamic_cast<AbsorbBossController*>(&fight.boss);
    const auto childrenLeft = [&] {
      return std::ranges::count_if(absorb->children, [](const auto* child) { return child->Owner().IsActive(); });
    };
    ASSERT_TRUE(fight.game.RunUntil(
        [&] {
          for (; listened < ears.heard.size(); ++listened) {
            const auto& [clip, at] = ears.heard[listened];
            if (clip == timeline.heard && at - std::exchange(lastHeard, at) > kWithinAnAttack) {
              starts.push_back(at - summoned);
            }
            if (timeline.from == CountedFrom::TheCrash && clip == sound::kEnemySplit) counted.push_back(at - summoned);
          }
          if (timeline.from == CountedFrom::TheLastChild) {
            const auto child = std::ranges::find_if(absorb->children, &AbsorbChildBossController::CanBeHurt);
            if (child != absorb->children.end() && Time::Elapsed() - lastKill >= kBetweenKills) {
              (*child)->AddHp(-(*child)->MaxHp(), false, kForward);
              lastKill = Time::Elapsed();
            }
            if (std::exchange(childrenAlive, childrenLeft()) > 0 && childrenAlive == 0) {
              counted.push_back(Time::Elapsed() - summoned);
            }
          }
          return starts.size() == 3;
        },
        40));
    EXPECT_NEAR(starts[0], timeline.first, kFrames);
    for (size_t k = 1; k < starts.size(); ++k) {
      double from = starts[k - 1];
      if (timeline.from != CountedFrom::TheLastAttack) {
        const auto last =
            std::ranges::find_if(counted.rbegin(), counted.rend(), [&](double at) { return at < starts[k]; });
        ASSERT_NE(last, counted.rend()) << "attack " << k;
        from = *last;
      }
      EXPECT_NEAR(starts[k] - from, timeline.interval, kFrames) << "attack " << k;
    }
  }
}

TEST(ChaserBoss, ShedsOnePairOfCubesForEachHitAndIsGuardedJustAfter) {
  Fight fight(Chaser);
  fight.HideTank();
  fight.Hit(0.5f);
  fight.Hit(0.4f);
  EXPECT_FLOAT_EQ(fight.boss.Hp(), fight.boss.MaxHp() / 2);
  // The steps at 82 % and 64 % are still owed.
  for (size_t expected : {3, 5, 7, 7}) {
    EXPECT_EQ(Enemies().size(), expected);
    fight.game.Run(0.2);
    fight.Hit(0.001f);
  }
}

TEST(ChaserBoss, TakesMoreFromEachLevelOfTheGiantKillerTalentButCubesDoNot) {
  Fight fight(Chaser);
  UserData::Instance->talentLevelList[TalentType::GiantKiller] = 3;
  const float bonus = 3 * UserConfig::Instance->GetTechnologyStat(TalentType::GiantKiller) / 100;
  fight.Hit(0.1f);
  EXPECT_NEAR(fight.boss.Hp() / fight.boss.MaxHp(), 1 - 0.1f * (1 + bonus), 1e-4f);

  EnemyController& cube = *Enemies().back();
  cube.AddHp(-cube.MaxHp() / 2, true, kForward);
  EXPECT_FLOAT_EQ(cube.Hp(), cube.MaxHp() / 2);
}

TEST(TinyBoss, SwellsAndSlowsWithItsWoundsButStaysStunned) {
  Fight fight(Tiny);
  fight.HideTank();
  fight.game.Run(3);
  fight.Hit(0.505f);
  EXPECT_FLOAT_EQ(fight.boss.EnemySize, 3.875f);
  EXPECT_FLOAT_EQ(fight.boss.DefaultMoveSpeed, 6);

  fight.boss.OnCollisionToTank(kRight);
  const Vec3 stunnedAt = fight.boss.Owner().Position();
  fight.game.Run(0.3);
  fight.Hit(0.1f);
  fight.game.Run(0.6);
  EXPECT_EQ(fight.boss.Owner().Position(), stunnedAt);
  fight.game.Run(0.3);
  EXPECT_NE(fight.boss.Owner().Position(), stunnedAt);
}

TEST(DashBoss, AimsChargesHarderAndLosesTwoCubesAtTheWall) {
  using State = DashBossController::DashDirection;
  Fight<DashBossController> fight(Dash);
  DashBossController& boss = fight.boss;
  fight.HideTank();
  const float roamingDamage = boss.AttackDamage;
  ASSERT_TRUE(fight.game.RunUntil([&] { return boss.State() == State::Stay; }, 4.6));
  // The lane shows from the moment it stops to aim.
  for (double seconds : {0.0, 1.0}) {
    fight.game.Run(seconds);
    EXPECT_EQ(boss.tempLineRenderer->points.size(), 2);
  }

  ASSERT_TRUE(fight.game.RunUntil([&] { return boss.State() == State::Chasing; }, 0.6));
  EXPECT_TRUE(boss.tempLineRenderer->points.empty());
  EXPECT_GT(boss.AttackDamage, roamingDamage);
  EXPECT_GT(glm::dot(boss.Direction, Normalize(Tank().CurrentPosition - boss.CurrentPosition)), 0.99f);

  ASSERT_TRUE(fight.game.RunUntil([&] { return boss.State() == State::Direction; }, 4));
  EXPECT_EQ(CountTier(2) + CountTier(3), 2);
  EXPECT_EQ(boss.AttackDamage, roamingDamage);
}

TEST(CubeShooterBoss, FiresVolleysOfFour) {
  Fight fight(CubeShooter);
  fight.HideTank();
  for (const auto& [seconds, cubes] : {std::pair{4.4, 0}, {0.3, 1}, {4.6, 4}, {2.2, 8}}) {
    fight.game.Run(seconds);
    EXPECT_EQ(CountTier(2), cubes);
  }
}

TEST(LaserBoss, BeamsHurtOnlyWhileTheyFireAndNotAfterAnInterruptedFight) {
  Fight<LaserBossController> fight(Laser);
  LaserBossController& boss = fight.boss;
  // Puts a beam through the tank, and says what that costs it.
  const auto sweep = [&] {
    TankController& tank = Tank();
    tank.AbilityReset();
    const float before = tank.CurrentHp;
    for (int frame = 0; frame < 5; ++frame) {
      boss.MoveTo(tank.CurrentPosition + kRight * 8.0f);
      boss.laserAnchor->SetRotation(kNoRotation);
      fight.game.Step();
    }
    return before - tank.CurrentHp;
  };

  ASSERT_TRUE(fight.game.RunUntil([&] { return boss.Beams() == LaserBossController::BeamState::Warning; }));
  EXPECT_EQ(sweep(), 0);
  boss.SetDefaultSpeed(0);
  ASSERT_TRUE(fight.game.RunUntil([&] { return boss.Beams() == LaserBossController::BeamState::Firing; }));
  EXPECT_NEAR(sweep(), boss.AttackDamage, boss.AttackDamage / 100);

  fight.player.GoToLobby();
  fight.Meet(Laser);
  EXPECT_EQ(sweep(), 0);
  for (const BossAttackColliderController* beam : boss.attackCollider) EXPECT_FALSE(beam->attackCollider->Enabled());
  EXPECT_FALSE(boss.laserSfx->IsPlaying() || boss.laserAttackSfx->IsPlaying());
}

TEST(DropTheCubeBoss, MeteorsStayPutAndCrumbleAndNoneOutlivesIt) {
  Fight fight(DropTheCube);
  fight.HideTank();
  ASSERT_TRUE(fight.game.RunUntil([] { return Enemies().size() == 2; }, 6.5));
  const EnemyController& meteor = *Enemies().back();
  const Vec3 crater = meteor.CurrentPosition;
  EXPECT_EQ(crater.y, 0);
  fight.game.Run(5.5);
  EXPECT_EQ(meteor.Owner().Position(), crater);
  EXPECT_NEAR(meteor.Hp() / meteor.MaxHp(), 0.9f, 0.001f);

  // By now the next ones are in the air.
  fight.game.Run(1.6);
  fight.Hit(1);
  fight.game.Run(2);
  EXPECT_EQ(CountTier(Constants::bossTier), 0);
  for (const Object* object : fight.boss.Owner().Parent()->Children()) {
    EXPECT_FALSE(object->Get<DroppedCubeBossController>() && object->IsActive());
  }
}

TEST(DropTheCubeBoss, AMeteorLeftAloneCrumblesAwayOnTheFiftiethSecondWhateverItsHitPoints) {
  Fight<DropTheCubeBossController> fight(DropTheCube);
  fight.HideTank();
  // Meteors of our own, in a row, beside those the boss goes on dropping.
  std::vector<DroppedCubeBossController*> meteors;
  for (int i = 0; i < 24; ++i) {
    Object& object = Instantiate(fight.boss.child, {.parent = fight.boss.Owner().Parent()});
    meteors.push_back(object.Get<DroppedCubeBossController>());
    const float hp = 7.3f * std::pow(2.17f, static_cast<float>(i));
    meteors.back()->SetEnemyInfo(
        {.stageMaxHp = hp, .hp = hp, .tier = Constants::bossTier, .startPos = {i - 12.0f, 0, 9}});
  }
  ASSERT_TRUE(fight.game.RunUntil([&] { return meteors.back()->IsEnabled; }, 2));

  fight.game.Run(49.9);
  for (const DroppedCubeBossController* meteor : meteors) EXPECT_TRUE(meteor->IsEnabled) << meteor->MaxHp();
  fight.game.Run(0.2);
  for (const DroppedCubeBossController* meteor : meteors) {
    EXPECT_FALSE(meteor->IsEnabled || std::ranges::count(Enemies(), meteor)) << meteor->MaxHp();
  }
}

TEST(AbsorbBoss, IsHealedByTheChildrenThatReachItAndShedsCubesAlongTheFloor) {
  Fight<AbsorbBossController> fight(Absorb);
  AbsorbBossController& boss = fight.boss;
  fight.HideTank();
  boss.AddHp(-0.17f * boss.MaxHp(), false, kUp);
  ASSERT_EQ(Enemies().size(), 3);
  for (const EnemyController* cube : {Enemies()[1], Enemies()[2]}) {
    EXPECT_EQ(cube->CurrentPosition.y, 0);
    EXPECT_NEAR(Length(Horizontal(cube->Direction)), 1, 0.001f);
  }

  ASSERT_TRUE(fight.game.RunUntil([&] { return boss.children[0]->CanBeHurt(); }, 12));
  boss.children[0]->AddHp(-boss.MaxHp(), true, kForward);
  ASSERT_TRUE(fight.game.RunUntil([] { return CountTier(Constants::bossTier) == 1; }, 15));
  EXPECT_NEAR(boss.Hp() / boss.MaxHp(), 0.83f + 3 * 0.05f, 0.001f);
}

TEST(SnakeBoss, StaysOnItsGridThroughGrowthCutsAndDeath) {
  for (uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Fight<SnakeBossController> fight(Snake, seed);
    SnakeBossController& boss = fight.boss;
    fight.HideTank();
    const auto& body = boss.Body();
    const auto expectOnGrid = [](const EnemyController& enemy) {
      const Vec3 at = enemy.Owner().Position();
      EXPECT_TRUE(std::abs(at.x) <= 12 && std::abs(at.z) <= 10 && at.y == 0) << at.x << ", " << at.z;
    };
    const auto walkUntil = [&](const std::function<bool()>& isDone, double limit) {
      return fight.game.RunUntil(
          [&] {
            expectOnGrid(boss);
            for (const auto& child : body) expectOnGrid(*child.part.cube);
            return isDone() || HasFailure();
          },
          limit);
    };
    // Kills a part in the middle of a step.
    const auto cutAt = [&](size_t index) {
      fight.game.Run(0.2);
      const EnemyController& tail = *body.back().part.cube;
      body[index].part.cube->OnCollisionToTank(kRight);
      fight.game.Step();
      EXPECT_EQ(body.size(), index);
      EXPECT_TRUE(tail.IsMove && tail.DefaultMoveSpeed > 0);
    };

    EXPECT_EQ(body.size(), 4);
    // A target that is shot is replaced when the step in progress ends.
    ASSERT_TRUE(walkUntil([&] { return boss.Target().IsAlive() && boss.Target().cube->CanBeHurt(); }, 10));
    EnemyController& food = *boss.Target().cube;
    food.AddHp(-food.MaxHp(), false, kForward);
    ASSERT_FALSE(boss.Target().IsAlive());
    EXPECT_TRUE(walkUntil([&] { return boss.Target().IsAlive(); }, 0.6));

    ASSERT_TRUE(walkUntil([&] { return body.size() == 15; }, 120));
    EXPECT_FALSE(walkUntil([&] { return body.size() != 15; }, 15));
    cutAt(2);
    cutAt(0);
    ASSERT_TRUE(walkUntil([&] { return body.size() == 3; }, 60));

    const EnemyController& tail = *body.back().part.cube;
    const SnakeBossController::HeldCube target = boss.Target();
    fight.game.Run(0.2);
    fight.Hit(1);
    fight.game.Run(1);
    EXPECT_TRUE(body.empty());
    EXPECT_TRUE(tail.IsEnabled && tail.IsMove);
    EXPECT_FALSE(target.IsAlive());
  }
}

int CoinsOnTheFloor() {
  return static_cast<int>(std::ranges::count_if(ParticleSystem::Playing(), [](const ParticleSystem* effect) {
    return effect->Owner().Find("Pop") && effect->IsPlaying();
  }));
}

TEST(ExtraGoldBoss, RefillsAndItsCoinsLieUntilTheyFlyOrThePlayerLeaves) {
  enum class Leaving { InTheFight, BeforeTheFlight, Never };
  for (Leaving leaving : {Leaving::InTheFight, Leaving::BeforeTheFlight, Leaving::Never}) {
    SCOPED_TRACE(static_cast<int>(leaving));
    HeadlessGame game(Saved(RecordAt(4)));
    Player player(game);
    MeetBoss(player, Dash, 5);
    EnemyController& boss = *EnemyManager::Instance->Boss(ExtraGold);
    ASSERT_TRUE(player.PlayUntil([&] { return boss.IsEnabled; }));
    boss.AddHp(-2 * boss.MaxHp(), true, kForward);
    EXPECT_EQ(boss.Hp(), boss.MaxHp());

    if (leaving != Leaving::InTheFight) {
      Driver().ExtraGoldWaveTime = 0;
    }
    game.Run(0.5);
    EXPECT_GE(CoinsOnTheFloor(), 1);
    if (leaving != Leaving::Never) Driver().FinishGame();
    game.Run(leaving == Leaving::Never ? 2 : 0.1);
    EXPECT_EQ(CoinsOnTheFloor(), 0);
  }
}

}  // namespace
}  // namespace brakkon
