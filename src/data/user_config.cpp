/*
 * Computes stats, prices and rewards from the balance numbers held in the class's fields. Prices
 * and cube strength are built up level by level or stage by stage, while the other stats follow
 * directly from a level, stage or wave. Boss damage, hourly gold and talent totals also read the
 * player's state through UserData::Instance. The step lengths start at 0 and serve as divisors, so
 * the configuration must be read before the formulas that use them run.
 */
#include "data/user_config.h"

#include <algorithm>
#include <cmath>

#include "data/user_data.h"

namespace brakkon {
namespace {

// Target levels below this one cost the curve's first price, unrounded.
constexpr int kFirstRisingLevel = 3;
constexpr int kFirstFastStage = 10;

// Filled by position in GetLevelUpCost, so reordering the fields would silently swap numbers.
struct CostCurve {
  float first;
  float stepRise;
  int levelsPerStep;
  float factor;
};

// With first 100, stepRise 0.5, levelsPerStep 5 and factor 10, levels 3 and 4 add 20 each; level 5
// lifts 140 to 210, then adds 20, giving 230.
UnlimitInt CostAt(const CostCurve& curve, int targetLevel) {
  UnlimitInt cost(curve.first);
  for (int level = kFirstRisingLevel; level <= targetLevel; ++level) {
    const UnlimitInt increase(std::nearbyint(std::sqrt(static_cast<float>(level)) * curve.factor * 0.1f) * 10);
    if (level % curve.levelsPerStep == 0) cost += cost * curve.stepRise;
    // Each rounded price feeds the next level, so rounding only once at the end would change the
    // prices.
    cost = UnlimitInt::Round(increase + cost);
  }
  return cost;
}

// Every stage carries a share of the one before and adds the first stage's value, scaled up step by step.
struct StageCurve {
  float first;
  float carried;
  int stagesPerStep;
  float factor;
};

// The division is whole, so the added part grows in steps. With first 10, carried 0.5,
// stagesPerStep 2 and factor 0.2, stage 2 gives 5 + 12 = 17 and stage 3 gives 8.5 + 12 = 20.5.
float ValueAt(const StageCurve& curve, int targetStage) {
  float value = curve.first;
  for (int stage = 2; stage <= targetStage; ++stage) {
    value = value * curve.carried + curve.first * (curve.factor * (stage / curve.stagesPerStep) + 1);
  }
  return value;
}

}  // namespace

void UserConfig::Awake() {
  BecomeInstance();
  Owner().KeepAcrossScenes();
}

// Levels count from 1, where the default applies unchanged.
float UserConfig::GetDamage(int level) const { return defaultDamage + upgrade_tank_dmg * (level - 1); }

float UserConfig::GetHp(int level) const { return defaultHp + upgrade_tank_hp * (level - 1); }

float UserConfig::GetGoldMultiplay(int level) const { return defaultGoldMultiply + upgrade_tank_gold * (level - 1); }

UnlimitInt UserConfig::GetLevelUpCost(UpgradeType type, int level) const {
  switch (type) {
    case UpgradeType::Hp:
      return CostAt({hp_cost_default, hp_cost_per, hp_cost_mod, hp_cost_mgn}, level);
    case UpgradeType::Attack:
      return CostAt({dmg_cost_default, dmg_cost_per, dmg_cost_mod, dmg_cost_mgn}, level);
    case UpgradeType::Gold:
      return CostAt({gold_cost_default, gold_cost_per, gold_cost_mod, gold_cost_mgn}, level);
    default:
      return UnlimitInt::Zero;
  }
}

float UserConfig::GetCubeDamage(int stageIndex, int tier) const {
  // The curve is proportional to its first value, so a tier 3 cube deals three times the damage of
  // tier 1 at every stage.
  return ValueAt({cubeDefaultDamage * tier, cubeDmgPer, cubeDmgMod, cubeDmgMgn}, stageIndex);
}

float UserConfig::GetBossDamage(float dmgMgn) const {
  return GetCubeDamage(UserData::Instance->currentStage, 1) * dmgMgn;
}

float UserConfig::GetCubeHp(int stageIndex) const {
  return ValueAt({cubeDefaultHp, cubeHpPerStage, cubeHpMod, cubeHpMgn}, stageIndex);
}

float UserConfig::GetWaveHp(float baseHp, int waveIndex) const {
  // The rise compounds: at 0.1 per wave, 100 stays 100 in wave 1, then becomes 110 and 121.
  for (int wave = 1; wave < waveIndex; ++wave) baseHp += baseHp * cubeHpPerWave;
  return baseHp;
}

float UserConfig::GetCubeMoveSpeed(int stageIndex, int wave) const {
  const float base = stageIndex < kFirstFastStage ? cubeDefaultMoveSpeedTier1 : cubeDefaultMoveSpeedTier2;
  return base + cubeMoveSpeedUpToWave * wave;
}

int UserConfig::GetCubeCount(int stage, int wave) const {
  // Waves count from 1; one outside the table makes `at` throw std::out_of_range.
  return cubeCountToWave.at(wave - 1) + stage / cubeCountToWaveMod + 1;
}

float UserConfig::GetCubeGold(int stageIndex) const {
  return cubeDefaultGold + cubeGoldPer * (stageIndex / cubeGoldMod);
}

UnlimitInt UserConfig::GetTotalGold(int stageIndex, UnlimitInt gold) const {
  // With totalGoldMod 5, stage 7 gives 2 steps; at totalGoldPer 0.5, 100 gold then becomes 200 +
  // 100 = 300.
  const int steps = stageIndex / totalGoldMod + 1;
  return gold * steps + gold * totalGoldPer * steps;
}

UnlimitInt UserConfig::GetHourGold(int hour, int goldUpgradeLevel) const {
  const int stage = UserData::Instance->currentStage;
  // Added up cube by cube, so that it rounds as a run's gold does.
  float cubeGold = 0;
  for (int i = 0; i < offlineGoldCubeCount; ++i) cubeGold += GetCubeGold(stage);
  // `hour` is used as given; offlineGoldMaxHour is not applied here.
  return GetTotalGold(stage, UnlimitInt(cubeGold * GetGoldMultiplay(goldUpgradeLevel))) * offlineGoldMgn * hour;
}

// A level saved beyond what the balance allows counts as the highest, so that a share never passes its whole.
int UserConfig::GetTalentLevel(TalentType talent) const {
  return std::min(UserData::Instance->GetTalentLevel(talent), technologyMaxLevel[talent]);
}

float UserConfig::GetTalentTotal(TalentType talent) const {
  return GetTechnologyStat(talent) * static_cast<float>(GetTalentLevel(talent));
}

AbilityType UserConfig::GetTankDefaultAbility(TankType tankType, int abilityIndex) {
  using enum brakkon::AbilityType;
  // Indexed by tank type, so the rows must keep the order of the enum; Count marks an empty slot.
  static constexpr PerTank<std::array<AbilityType, 2>> kBuiltIn = {{{
      {Count, Count},                     // Destroyer
      {MultiShot, Count},                 // DestroyerMk2
      {AttackSpeedUp, Count},             // Gatling
      {AttackSpeedUp, SpeedUp},           // GatlingMk2
      {DoubleShot, Count},                // Mammoth
      {DoubleShot, SwarmMissile},         // MammothMk2
      {ElectrickShock, Count},            // Tesla
      {PlasmaBomb, Count},                // Plasma
      {PhotolyticLaser, ScavengerDrone},  // PhotonCruiser
      {Shield, ShockWave},                // Sonic
      {Bombard, EnergyCannon},            // BattleShip
      {FlameNova, Blaze},                 // BlazeTank
      {Icicle, PathOfFrost},              // Frost
  }}};
  if (ToIndex(tankType) < 0 || ToIndex(tankType) >= tankCount) return Count;
  // Any index other than 0 reads the second slot, so the pair is never overrun.
  return kBuiltIn[tankType][abilityIndex == 0 ? 0 : 1];
}

}  // namespace brakkon
