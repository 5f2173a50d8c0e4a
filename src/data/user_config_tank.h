#pragma once

#include <algorithm>

#include "data/user_config_ranges.h"

namespace brakkon {

// The leaves of the tank resource that are read one by one: a row names its section, then its leaf. Both are found by
// name, so the file may hold them in any order.
inline constexpr Leaf kTankLeaves[] = {
    {"tank_stat", "tank_ms", Decimal{&UserConfig::moveSpeed}, kSpeed},
    {"tank_stat", "tank_as", Decimal{&UserConfig::attackSpeed}, kSeconds},
    {"tank_stat", "tank_dmg", Decimal{&UserConfig::defaultDamage}, kAmount},
    {"tank_stat", "tank_hp", Decimal{&UserConfig::defaultHp}, kAmount},
    {"tank_stat", "tank_gold", Decimal{&UserConfig::defaultGoldMultiply}, kFactor},
    {"upgrade_attack", "upgrade_tank_dmg", Decimal{&UserConfig::upgrade_tank_dmg}, kAmount},
    {"upgrade_attack_cost", "dmg_cost_default", Decimal{&UserConfig::dmg_cost_default}, kAmount},
    {"upgrade_attack_cost", "dmg_cost_per", Percent{&UserConfig::dmg_cost_per}, kRise},
    {"upgrade_attack_cost", "dmg_cost_mod", Modulus{&UserConfig::dmg_cost_mod}, kEvery},
    {"upgrade_attack_cost", "dmg_cost_mgn", Whole{&UserConfig::dmg_cost_mgn}, kFactor},
    {"upgrade_hp", "upgrade_tank_hp", Decimal{&UserConfig::upgrade_tank_hp}, kAmount},
    {"upgrade_hp_cost", "hp_cost_default", Decimal{&UserConfig::hp_cost_default}, kAmount},
    {"upgrade_hp_cost", "hp_cost_per", Percent{&UserConfig::hp_cost_per}, kRise},
    {"upgrade_hp_cost", "hp_cost_mod", Modulus{&UserConfig::hp_cost_mod}, kEvery},
    {"upgrade_hp_cost", "hp_cost_mgn", Whole{&UserConfig::hp_cost_mgn}, kFactor},
    {"upgrade_gold", "upgrade_tank_gold", Decimal{&UserConfig::upgrade_tank_gold}, kFactor},
    {"upgrade_gold_cost", "gold_cost_default", Decimal{&UserConfig::gold_cost_default}, kAmount},
    {"upgrade_gold_cost", "gold_cost_per", Percent{&UserConfig::gold_cost_per}, kRise},
    {"upgrade_gold_cost", "gold_cost_mod", Modulus{&UserConfig::gold_cost_mod}, kEvery},
    {"upgrade_gold_cost", "gold_cost_mgn", Whole{&UserConfig::gold_cost_mgn}, kFactor},
    {"rest_gold", "rest_gold_mgn", Decimal{&UserConfig::offlineGoldMgn}, kFactor},
    {"rest_gold", "rest_gold_amount", Integer{&UserConfig::offlineGoldCubeCount}, kCubesAnHour},
    {"cube_stat", "cube_dmg", Decimal{&UserConfig::cubeDefaultDamage}, kAmount},
    {"cube_stat", "cube_hp", Decimal{&UserConfig::cubeDefaultHp}, kAmount},
    {"cube_stat", "cube_gold", Decimal{&UserConfig::cubeDefaultGold}, kAmount},
    {"cube_stat", "cube_ms_a", Decimal{&UserConfig::cubeDefaultMoveSpeedTier1}, kSpeed},
    {"cube_stat", "cube_ms_b", Decimal{&UserConfig::cubeDefaultMoveSpeedTier2}, kSpeed},
    {"cube_damage", "cube_dmg_mod", Modulus{&UserConfig::cubeDmgMod}, kEvery},
    {"cube_damage", "cube_dmg_per", Percent{&UserConfig::cubeDmgPer}, kShare},
    {"cube_damage", "cube_dmg_mgn", Decimal{&UserConfig::cubeDmgMgn}, kFactor},
    {"cube_healthpoint", "cube_hp_mod", Modulus{&UserConfig::cubeHpMod}, kEvery},
    {"cube_healthpoint", "cube_hp_per_w", Percent{&UserConfig::cubeHpPerWave}, kShare},
    {"cube_healthpoint", "cube_hp_per_s", Percent{&UserConfig::cubeHpPerStage}, kShare},
    {"cube_healthpoint", "cube_hp_mgn", Decimal{&UserConfig::cubeHpMgn}, kFactor},
    {"cube_goldget", "cube_gold_mod", Modulus{&UserConfig::cubeGoldMod}, kEvery},
    {"cube_goldget", "cube_gold_per", Percent{&UserConfig::cubeGoldPer}, kAmount},
    {"cube_movespeed", "cube_ms_c", Decimal{&UserConfig::cubeMoveSpeedUpToWave}, kSpeed},
    {"cube_goldtotal", "total_gold_mod", Modulus{&UserConfig::totalGoldMod}, kEvery},
    {"cube_goldtotal", "total_gold_per", Percent{&UserConfig::totalGoldPer}, kRise},
    {"stagewave", "wave_mod", Modulus{&UserConfig::cubeCountToWaveMod}, kEvery},
};

// Read after the cube counts of the waves, which follow wave_mod.
inline constexpr Leaf kBossLeaves[] = {
    {"boss_stat", "boss_dmg_mgn_a", Decimal{&UserConfig::bossDmgMgnA}, kFactor},
    {"boss_stat", "boss_dmg_mgn_b", Decimal{&UserConfig::bossDmgMgnB}, kFactor},
    {"boss_stat", "boss_ms_a", Decimal{&UserConfig::bossMoveSpeedA}, kSpeed},
    {"boss_stat", "boss_ms_c", Decimal{&UserConfig::bossMoveSpeedC}, kSpeed},
    {"boss_stat", "boss_ms_s", Decimal{&UserConfig::bossMoveSpeedS}, kSpeed},
    {"boss_stat", "boss_hp_mgn_a", Decimal{&UserConfig::bossHpMgnA}, kFactor},
    {"boss_stat", "boss_hp_mgn_b", Decimal{&UserConfig::bossHpMgnB}, kFactor},
    {"boss_stat", "boss_hp_mgn_c", Decimal{&UserConfig::bossHpMgnC}, kFactor},
};

// What a talent's "_upgrade" leaf gives at each level. Where the levels add up to a share, they may not pass the whole.
struct TalentValue {
  TalentType talent;
  LeafBounds perLevel;
  bool isShareInAll = false;
};

inline constexpr TalentValue kTalentValues[] = {
    {TalentType::Recycle, kGears},                 // gears off a roll
    {TalentType::GiantKiller, kRise},              // % damage to bosses
    {TalentType::SelfRepair, kShare, true},        // % of a hit healed
    {TalentType::BargainSale, kShare, true},       // % off upgrades
    {TalentType::ReinforceBullet, kRise},          // % bullet damage
    {TalentType::ReinforceArmour, kShare, true},   // % less damage taken
    {TalentType::ReinforceDrone, kRise},           // % drone and turret damage
    {TalentType::ReinforceShield, kSeconds},       // seconds off a shield's recharge
    {TalentType::ReinforceBuffSystem, kShare},     // % chance, whatever the level
    {TalentType::MultiShuriken, kRise},            // one level: a second blade at each throw
    {TalentType::UpgradeInvincibility, kSeconds},  // seconds after a hit
    {TalentType::EarthquakeTank, kRise},           // one level: the tank that it unlocks
};

// The row of a talent.
constexpr const TalentValue& TalentValueOf(TalentType talent) {
  return *std::ranges::find(kTalentValues, talent, &TalentValue::talent);
}

static_assert(
    [] {
      for (int talent = 0; talent < kTalentCount; ++talent) {
        if (std::ranges::count(kTalentValues, static_cast<TalentType>(talent), &TalentValue::talent) != 1) return false;
      }
      return true;
    }(),
    "each talent has one row");

}  // namespace brakkon
