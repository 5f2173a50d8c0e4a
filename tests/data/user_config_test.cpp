/*
 * Checks the balance config in two ways: the formulas, by setting small round numbers and
 * comparing prices, hit points and income, and the reader, by editing the shipped XML in memory
 * and reading it again. The fixture starts a game, loads a record and reads both files, so each
 * test begins with the shipped balance. Reader tests go through Edit, then Read, then a match on
 * the exception's text, and put the resource back before the next case. The last tests push stages
 * and leaves to their limits to prove that the results stay finite.
 */
#include "data/user_config.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <variant>
#include <vector>

#include "data/user_config_skill.h"
#include "data/user_config_tank.h"
#include "data/user_data.h"
#include "support/headless_game.h"

namespace brakkon {
namespace {

constexpr char kTank[] = "ConfigData/brakkon_tank.xml";
constexpr char kSkill[] = "ConfigData/brakkon_skill.xml";

// Fields that a test assigns hold until the next Read, which may overwrite them from the
// resources.
class UserConfigTest : public testing::Test {
 protected:
  UserConfigTest() {
    // The record comes first, because tests and formulas use UserData::Instance for the stage and
    // the talent levels.
    UserData::LoadData();
    Read();
  }

  // The tank file is read before the skill file, so an exception from the first leaves the second
  // unread.
  void Read() {
    config.GetTankConfig();
    config.GetTankSkillConfig();
  }

  // Puts `replacement` in place of the resource's first element of that name.
  void Edit(const std::string& resource, const std::string& element, const std::string& replacement) {
    std::string text = game.resources.ReadText(resource);
    const std::string endTag = "</" + element + ">";
    // Searching with both angle brackets keeps "tank_hp" from matching a longer name. The first
    // match counts, and an empty replacement removes the element altogether.
    const auto begin = text.find("<" + element + ">");
    game.resources.Replace(resource, text.replace(begin, text.find(endTag) + endTag.size() - begin, replacement));
  }

  // Members are built in the order of declaration, so the game is running when the next line
  // creates an object in it.
  HeadlessGame game;
  UserConfig& config = NewObject("UserConfig").Add<UserConfig>();
};

TEST_F(UserConfigTest, PricesRiseFromLevelThreeAndCompoundOnStepLevels) {
  config.hp_cost_default = 125;
  config.hp_cost_mgn = 20;
  config.hp_cost_mod = 5;
  config.hp_cost_per = 0.5f;
  int level = 0;
  // Levels 1 and 2 both cost the default of 125. With a mod of 5 the step falls on level 5, where
  // the price jumps by 140, against 40 before it and 50 after. All prices stay below a thousand,
  // so number alone is the whole price.
  for (float price : {125, 125, 160, 200, 340, 390}) {
    EXPECT_EQ(config.GetLevelUpCost(UpgradeType::Hp, ++level).number, price) << level;
  }
  EXPECT_EQ(config.GetLevelUpCost(UpgradeType::None, 9), UnlimitInt::Zero);
}

TEST_F(UserConfigTest, CubesCarryAShareOfTheStageBefore) {
  // Hit points and damage get equal settings, so both come to 37.5 at stage 3, and tier 2 doubles
  // the damage to 75. The third wave has grown twice by half: 8, 12, 18. The fractions are exact
  // in binary, which permits EXPECT_EQ.
  config.cubeDefaultHp = config.cubeDefaultDamage = 10;
  config.cubeHpPerStage = config.cubeDmgPer = config.cubeHpPerWave = 0.5f;
  config.cubeHpMod = config.cubeDmgMod = 3;
  config.cubeHpMgn = config.cubeDmgMgn = 2;
  EXPECT_EQ(config.GetCubeHp(0), 10);
  EXPECT_EQ(config.GetCubeHp(3), 37.5f);
  EXPECT_EQ(config.GetCubeDamage(3, 2), 75);
  EXPECT_EQ(config.GetWaveHp(8, 3), 18);
  UserData::Instance->currentStage = 2;
  EXPECT_EQ(config.GetBossDamage(4), 60);
}

TEST_F(UserConfigTest, AnHourOfIncomeFollowsTheSavedStageAndTheGoldUpgrade) {
  config.cubeDefaultGold = config.defaultGoldMultiply = config.upgrade_tank_gold = 1;
  config.cubeGoldPer = config.totalGoldPer = config.offlineGoldMgn = 0.5f;
  config.cubeGoldMod = config.totalGoldMod = config.offlineGoldCubeCount = 4;
  // The running product of the steps below is 8, 16, 48, 72, 36 and finally 180.
  UserData::Instance->currentStage = 9;
  // Four cubes of 2 gold, x2 for the upgrade, x3 x1.5 for the stage, x0.5, for five hours.
  EXPECT_EQ(config.GetHourGold(5, 2).number, 180);
}

TEST_F(UserConfigTest, TheShippedBalanceStaysFiniteAndNoTalentIsEmpty) {
  UserData::Instance->currentStage = 10000;
  // A float overflows to infinity near 3.4e38, which compounding over 10000 stages could reach.
  EXPECT_TRUE(std::isfinite(config.GetWaveHp(config.GetCubeHp(10000), 11) * config.bossHpMgnA));
  EXPECT_TRUE(std::isfinite(config.GetBossDamage(config.bossDmgMgnB)));
  EXPECT_TRUE(std::isfinite(config.GetHourGold(24, 5000).number));
  EXPECT_TRUE(std::isfinite(config.GetLevelUpCost(UpgradeType::Gold, 5000).number));
  // The two shares shorten the same time between shots, so together they must leave some of it.
  EXPECT_LT(config.attackSpeedUpPer + config.frenzyAttackSpeedUpPer, 1);
  const TalentType recharge = TalentType::ReinforceShield;
  // At its highest level the talent must take less than the shorter of the two regeneration times,
  // or nothing would be left to wait.
  EXPECT_LT(config.GetTechnologyStat(recharge) * config.technologyMaxLevel[recharge],
            std::min(config.shieldRegenTime, config.lightningShieldRegenTime));
  // A talent of one level has no value, and this one does nothing without it.
  EXPECT_GT(config.GetTechnologyStat(TalentType::ReinforceBuffSystem), 0);
}

TEST_F(UserConfigTest, ElementsThatNoRowNamesAreSkipped) {
  // Names are case-sensitive, so the 300 in Shot_Big is ignored along with the unknown bonus. The
  // 150 is read despite the white space around it and becomes 1.5; the physical size is 0.15 of
  // that.
  Edit(kSkill, "shot_big", "<Shot_Big><size>300</size></Shot_Big><shot_big><size> 150\n</size></shot_big><bonus/>");
  Read();
  EXPECT_FLOAT_EQ(config.bulletSize[1], 1.5f);
  EXPECT_FLOAT_EQ(config.bulletPhysicSize[1], 0.225f);
}

// Every section that a table names, taken out of its file in turn.
TEST_F(UserConfigTest, EverySectionOfEitherFileMustBeThere) {
  // These are added by hand to those that the leaf tables name. Many leaves share a section, so
  // sorting and unique reduce the list to one entry each.
  std::vector<std::pair<std::string, std::string>> sections = {
      {kTank, "stagewave"}, {kTank, "research"}, {kTank, "challenge_mod"}, {kSkill, "shot_big"}};
  const std::pair<const char*, std::span<const Leaf>> kTables[] = {
      {kTank, kTankLeaves}, {kTank, kBossLeaves}, {kSkill, kSkillLeaves}};
  for (const auto& [resource, leaves] : kTables) {
    for (const Leaf& leaf : leaves) sections.emplace_back(resource, leaf.section);
  }
  std::ranges::sort(sections);
  sections.erase(std::unique(sections.begin(), sections.end()), sections.end());
  // The sum changes when either file gains or loses a section, and guards against a loop that
  // quietly checks too few.
  EXPECT_EQ(sections.size(), 18 + 36);
  for (const auto& [resource, section] : sections) {
    // The whole text is kept and put back after the check, so that a single section is missing at
    // a time.
    const std::string sound = game.resources.ReadText(resource);
    Edit(resource, section, "");
    EXPECT_THAT([&] { Read(); }, testing::ThrowsMessage<std::runtime_error>(
                                     testing::StrEq(fmt::format("{}: <{}> is missing", resource, section))));
    game.resources.Replace(resource, sound);
  }
}

TEST_F(UserConfigTest, ABrokenResourceNamesItselfAndTheElement) {
  // An empty replacement removes the element. The others are a decimal comma, an infinity, a
  // blank, a fraction where a whole number belongs, a modulus of 0, by which nothing can be
  // divided, and a count that must be 12.
  const struct {
    std::string resource, element, replacement;
  } cases[] = {
      {kTank, "boss_stat", ""},
      {kTank, "wave_pop_9", ""},
      {kTank, "tank_ms", "<tank_ms>7,5</tank_ms>"},
      {kTank, "tank_hp", "<tank_hp>inf</tank_hp>"},
      {kTank, "tank_dmg", "<tank_dmg> </tank_dmg>"},
      {kTank, "hp_cost_mgn", "<hp_cost_mgn>2.5</hp_cost_mgn>"},
      {kTank, "cube_hp_mod", "<cube_hp_mod>0</cube_hp_mod>"},
      {kSkill, "magazine", ""},
      {kSkill, "bomblet_unit", "<bomblet_unit>8</bomblet_unit>"},
  };
  for (const auto& [resource, element, replacement] : cases) {
    const std::string sound = game.resources.ReadText(resource);
    Edit(resource, element, replacement);
    EXPECT_THAT([&] { Read(); }, testing::ThrowsMessage<std::runtime_error>(
                                     testing::AllOf(testing::HasSubstr(resource), testing::HasSubstr(element))));
    game.resources.Replace(resource, sound);
  }
}

TEST_F(UserConfigTest, ANumberOutsideWhatItMeansIsRefusedWithItsLeafAndValue) {
  // The message is compared in full, after the resource's name; an empty one marks an edit that
  // must be accepted. Limits are met exactly: 28 + 72 makes 100 and is refused, 28 + 71.5 makes
  // 99.5 and passes. 1e-50 fits a double but not a float, 1e-400 fits neither, and both are
  // refused instead of becoming 0.
  const struct {
    std::string resource, element, replacement, message;
  } cases[] = {
      {kTank, "wave_pop_1", "<wave_pop_1>2000000000</wave_pop_1>",
       "<stagewave/wave_pop_1> holds \"2000000000\", not within 0 to 720"},
      {kTank, "wave_pop_3", "<wave_pop_3>-5</wave_pop_3>", "<stagewave/wave_pop_3> holds \"-5\", not within 0 to 720"},
      {kTank, "cube_hp", "<cube_hp>3e38</cube_hp>", "<cube_stat/cube_hp> holds \"3e38\", not within 0 to 1000000000"},
      {kTank, "cube_ms_a", "<cube_ms_a>1e30</cube_ms_a>", "<cube_stat/cube_ms_a> holds \"1e30\", not within 0 to 100"},
      {kTank, "rest_gold_amount", "<rest_gold_amount>2000000000</rest_gold_amount>",
       "<rest_gold/rest_gold_amount> holds \"2000000000\", not within 0 to 100000"},
      {kTank, "cube_hp_per_s", "<cube_hp_per_s>120</cube_hp_per_s>",
       "<cube_healthpoint/cube_hp_per_s> holds \"120\", not within 0 to 100"},
      {kTank, "Difficult_normal_skill", "<Difficult_normal_skill>7</Difficult_normal_skill>",
       "<challenge_mod/Difficult_normal_skill> holds \"7\", not within 0 to 6"},
      // Ten levels of 20 % off would pay the player for each upgrade.
      {kTank, "Research3_upgrade", "<Research3_upgrade>20</Research3_upgrade>",
       "<research/Research3_upgrade> holds \"20\", which comes to 200 over 10 levels, more than 100"},
      {kTank, "cube_hp_mod", "<cube_hp_mod>0</cube_hp_mod>",
       "<cube_healthpoint/cube_hp_mod> holds \"0\", not 1 or more"},
      {kSkill, "bomblet_unit", "<bomblet_unit>8</bomblet_unit>", "<shot_plasma/bomblet_unit> holds \"8\", not 12"},
      // With the shipped 28 % of speed_attack, a frenzy of 72 % would leave no time between shots.
      {kSkill, "frenzy", "<frenzy><ratio>72</ratio><sec>5</sec></frenzy>",
       "<frenzy/ratio> holds \"72\", which with speed_attack/speed comes to 100, not below 100"},
      {kSkill, "frenzy", "<frenzy><ratio>71.5</ratio><sec>5</sec></frenzy>", ""},
      {kSkill, "shot_multi", "<shot_multi><damage>-101</damage></shot_multi>",
       "<shot_multi/damage> holds \"-101\", not within -100 to 10000"},
      {kSkill, "drone_unit", "<drone_unit>100000</drone_unit>",
       "<drone_carrier/drone_unit> holds \"100000\", not within 0 to 16"},
      {kSkill, "shot_big", "<shot_big><size>-50</size></shot_big>",
       "<shot_big/size> holds \"-50\", not within 0 to 10000"},
      // A second copy of a leaf or a section would hide which one the game reads.
      {kTank, "tank_hp", "<tank_hp>777</tank_hp><tank_hp>nan</tank_hp>",
       "<tank_stat/tank_hp> is repeated, holding \"777\" and \"nan\""},
      {kTank, "cube_goldget", "<cube_goldget/><cube_goldget/>", "<cube_goldget> is repeated"},
      {kSkill, "critical", "<critical><per>5</per><ratio>200</ratio></critical><critical/>", "<critical> is repeated"},
      {kTank, "wave_pop_2", "<wave_pop_2>+-5</wave_pop_2>", "<stagewave/wave_pop_2> holds \"+-5\", not a whole number"},
      {kTank, "tank_ms", "<tank_ms>+-5</tank_ms>", "<tank_stat/tank_ms> holds \"+-5\", not a number"},
      {kTank, "tank_ms", "<tank_ms> +7.5</tank_ms>", ""},
      {kTank, "tank_ms", "<tank_ms>1e-50</tank_ms>",
       "<tank_stat/tank_ms> holds \"1e-50\", out of range: too close to 0 for a decimal number"},
      {kTank, "tank_ms", "<tank_ms>1e-400</tank_ms>",
       "<tank_stat/tank_ms> holds \"1e-400\", out of range: too close to 0 for a decimal number"},
      {kTank, "tank_ms", "<tank_ms>-1e50</tank_ms>",
       "<tank_stat/tank_ms> holds \"-1e50\", out of range: too far from 0 for a decimal number"},
      {kTank, "wave_pop_4", "<wave_pop_4>99999999999</wave_pop_4>",
       "<stagewave/wave_pop_4> holds \"99999999999\", out of range: too far from 0 for a whole number"},
      {kTank, "cube_hp_mod", "<cube_hp_mod>99999999999</cube_hp_mod>",
       "<cube_healthpoint/cube_hp_mod> holds \"99999999999\", out of range: too far from 0 for a whole number"},
  };
  for (const auto& [resource, element, replacement, message] : cases) {
    const std::string sound = game.resources.ReadText(resource);
    Edit(resource, element, replacement);
    if (message.empty()) {
      EXPECT_NO_THROW(Read()) << replacement;
    } else {
      EXPECT_THAT([&] { Read(); },
                  testing::ThrowsMessage<std::runtime_error>(testing::StrEq(resource + ": " + message)));
    }
    // Without this the next case would meet two altered elements and could report the earlier one.
    game.resources.Replace(resource, sound);
  }
}

// A record edited past a talent's highest level must not turn a share of a price or a hit into more than all of it.
TEST_F(UserConfigTest, ATalentSavedPastItsHighestLevelCountsAsTheHighest) {
  const TalentType talent = TalentType::BargainSale;
  config.technologyMaxLevel[talent] = 10;
  config.technologyUpgradeValue[talent] = 1.5f;
  // At 1.5 per level, 4 levels total 6 and 10 levels 15, or a fraction of 0.15. Saved levels of 11
  // and 100 count as 10 and give the same.
  const struct {
    int saved, counted;
    float total;
  } kCases[] = {{0, 0, 0}, {4, 4, 6}, {10, 10, 15}, {11, 10, 15}, {100, 10, 15}};
  for (const auto& [saved, counted, total] : kCases) {
    UserData::Instance->talentLevelList[talent] = saved;
    EXPECT_EQ(config.GetTalentLevel(talent), counted) << saved;
    EXPECT_EQ(config.GetTalentTotal(talent), total) << saved;
    EXPECT_FLOAT_EQ(config.GetTalentFraction(talent), total / 100) << saved;
  }
}

TEST_F(UserConfigTest, ChallengeLeavesAreReadFieldByField) {
  Edit(kTank, "Difficult_easy_skill", "");
  Edit(kTank, "Difficult_hard_stage", "");
  // The fixture has already read the file once, so the offsets are cleared to show what the next
  // Read writes.
  config.challengeModeStageOffset = {};
  // Of the two missing leaves the hard stage is named, so the stages are read before the skills.
  EXPECT_THAT([&] { Read(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Difficult_hard_stage")));
  // Normal was stored before the exception, which shows that a failed read leaves the values it
  // had already taken.
  EXPECT_EQ(config.challengeModeStageOffset[ModeLevel::Normal], -3);
}

TEST_F(UserConfigTest, FarTooDeepAnElementIsRefusedBeforeItCostsMemory) {
  std::string deep = "<tank_ms>";
  // The tags are balanced, so the text is well-formed and depth is the reason for refusal. The
  // expected message carries a line number and no part of the million digits.
  for (int i = 0; i < 50'000; ++i) deep += "<a>";
  deep += std::string(1'000'000, '7');
  for (int i = 0; i < 50'000; ++i) deep += "</a>";
  Edit(kTank, "tank_ms", deep + "</tank_ms>");
  EXPECT_THAT([&] { Read(); }, testing::ThrowsMessage<std::runtime_error>(testing::MatchesRegex(
                                   "ConfigData/brakkon_tank.xml, line [0-9]+: elements nest .*")));
}

// Every leaf of the two tables, and the wave counts, at the loosest end of its range, at the last stage that a record
// can hold.
TEST_F(UserConfigTest, TheLoosestBalanceThatPassesStillGivesFiniteNumbersAtTheLastStage) {
  // A modulus is how often growth sets in, so its smallest value gives the most growth; for the
  // other leaves that is the largest.
  const auto loosest = [](const Leaf& leaf) {
    return std::holds_alternative<Modulus>(leaf.kind) ? leaf.range.least : leaf.range.most;
  };
  for (const auto& table : {std::span<const Leaf>(kTankLeaves), std::span<const Leaf>(kBossLeaves)}) {
    // Ten significant digits write the limit of 1000000000 in full, where fewer would switch to an
    // exponent.
    for (const Leaf& leaf : table) Edit(kTank, leaf.name, fmt::format("<{0}>{1:.10g}</{0}>", leaf.name, loosest(leaf)));
  }
  for (int wave = 1; wave <= 9; ++wave) {
    Edit(kTank, fmt::format("wave_pop_{}", wave),
         fmt::format("<wave_pop_{0}>{1}</wave_pop_{0}>", wave, kCubesInAWave.most));
  }
  Read();
  // These two confirm that the edits arrived, one leaf at its least and one at its most; otherwise
  // the checks below would prove nothing.
  EXPECT_EQ(config.cubeHpMod, 1);
  EXPECT_EQ(config.cubeDefaultHp, 1e9f);

  constexpr int kLastStage = 10'000;
  UserData::Instance->currentStage = kLastStage;
  EXPECT_TRUE(std::isfinite(config.GetWaveHp(config.GetCubeHp(kLastStage), 11) * config.bossHpMgnC));
  EXPECT_TRUE(std::isfinite(config.GetBossDamage(config.bossDmgMgnB)));
  EXPECT_TRUE(std::isfinite(config.GetCubeDamage(kLastStage, UserConfig::cubeMaxTier)));
  EXPECT_TRUE(std::isfinite(config.GetHp(100'000)));
  EXPECT_TRUE(std::isfinite(config.GetHourGold(24, 100'000).number));
  EXPECT_TRUE(std::isfinite(config.GetLevelUpCost(UpgradeType::Gold, 1'000).number));
  // The ninth wave holds its edited 720 cubes, one more for each stage and one besides, 10721 in
  // all.
  EXPECT_EQ(config.GetCubeCount(kLastStage, 9), 720 + kLastStage + 1);
}

}  // namespace
}  // namespace brakkon
