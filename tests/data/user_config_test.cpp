#include "data/user_config.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "data/user_data.h"
#include "support/headless_game.h"

namespace brakkon {
namespace {

constexpr char kTank[] = "ConfigData/brakkon_tank.xml";
constexpr char kSkill[] = "ConfigData/brakkon_skill.xml";

class UserConfigTest : public testing::Test {
 protected:
  UserConfigTest() {
    UserData::LoadData();
    Read();
  }

  void Read() {
    config.GetTankConfig();
    config.GetTankSkillConfig();
  }

  // Puts `replacement` in place of the resource's first element of that name.
  void Edit(const std::string& resource, const std::string& element, const std::string& replacement) {
    std::string text = game.resources.ReadText(resource);
    const std::string endTag = "</" + element + ">";
    const auto begin = text.find("<" + element + ">");
    game.resources.Replace(resource, text.replace(begin, text.find(endTag) + endTag.size() - begin, replacement));
  }

  HeadlessGame game;
  UserConfig& config = NewObject("UserConfig").Add<UserConfig>();
};

TEST_F(UserConfigTest, PricesRiseFromLevelThreeAndCompoundOnStepLevels) {
  config.hp_cost_default = 125;
  config.hp_cost_mgn = 20;
  config.hp_cost_mod = 5;
  config.hp_cost_per = 0.5f;
  int level = 0;
  for (float price : {125, 125, 160, 200, 340, 390}) {
    EXPECT_EQ(config.GetLevelUpCost(UpgradeType::Hp, ++level).number, price) << level;
  }
  EXPECT_EQ(config.GetLevelUpCost(UpgradeType::None, 9), UnlimitInt::Zero);
}

TEST_F(UserConfigTest, CubesCarryAShareOfTheStageBefore) {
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
  UserData::Instance->currentStage = 9;
  // Four cubes of 2 gold, x2 for the upgrade, x3 x1.5 for the stage, x0.5, for five hours.
  EXPECT_EQ(config.GetHourGold(5, 2).number, 180);
}

TEST_F(UserConfigTest, TheShippedBalanceStaysFiniteAndNoTalentIsEmpty) {
  UserData::Instance->currentStage = 10000;
  EXPECT_TRUE(std::isfinite(config.GetWaveHp(config.GetCubeHp(10000), 11) * config.bossHpMgnA));
  EXPECT_TRUE(std::isfinite(config.GetBossDamage(config.bossDmgMgnB)));
  EXPECT_TRUE(std::isfinite(config.GetHourGold(24, 5000).number));
  EXPECT_TRUE(std::isfinite(config.GetLevelUpCost(UpgradeType::Gold, 5000).number));
  EXPECT_LT(config.attackSpeedUpPer + config.frenzyAttackSpeedUpPer, 1);
  const TalentType recharge = TalentType::ReinforceShield;
  EXPECT_LT(config.GetTechnologyStat(recharge) * config.technologyMaxLevel[recharge],
            std::min(config.shieldRegenTime, config.lightningShieldRegenTime));
  // A talent of one level has no value, and this one does nothing without it.
  EXPECT_GT(config.GetTechnologyStat(TalentType::ReinforceBuffSystem), 0);
}

TEST_F(UserConfigTest, OfRepeatedAbilitiesTheLastHoldsAndUnknownOnesAreSkipped) {
  Edit(kSkill, "shot_big", "<shot_big><size>300</size></shot_big><shot_big><size> 150\n</size></shot_big><Shot_Big/>");
  Read();
  EXPECT_FLOAT_EQ(config.bulletSize[1], 1.5f);
  EXPECT_FLOAT_EQ(config.bulletPhysicSize[1], 0.225f);
}

TEST_F(UserConfigTest, ABrokenResourceNamesItselfAndTheElement) {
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

}  // namespace
}  // namespace brakkon
