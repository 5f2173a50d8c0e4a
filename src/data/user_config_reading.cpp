
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "data/user_config.h"
#include "platform/core/format.h"
#include "platform/core/platform.h"
#include "platform/storage/resources.h"
#include "platform/storage/xml.h"

namespace brakkon {
namespace {

using Config = UserConfig;

constexpr char kTankResource[] = "ConfigData/brakkon_tank.xml";
constexpr char kSkillResource[] = "ConfigData/brakkon_skill.xml";
constexpr float kPercent = 0.01f;

[[noreturn]] void Fail(std::string_view resource, std::string_view element, std::string_view fault) {
  throw std::runtime_error(fmt::format("{}: <{}> {}", resource, element, fault));
}

XmlElement LoadRoot(const char* resource) { return ParseXml(Outside().resources->ReadText(resource), resource); }

// An element whose leaves are numbers.
class Section {
 public:
  Section(const char* resource, const XmlElement& element) : resource_(resource), element_(element) {}

  template <typename Number>
  Number Read(std::string_view leafName) const {
    const XmlElement* leaf = element_.Find(leafName);
    if (!leaf) Reject(leafName, "is missing");

    constexpr char kBlanks[] = " \t\r\n";
    std::string text = leaf->text;
    text.erase(text.find_last_not_of(kBlanks) + 1).erase(0, text.find_first_not_of(kBlanks));
    const char* const end = text.data() + text.size();
    Number number{};
    const auto [stop, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
      Reject(leafName, fmt::format("holds \"{}\", not a {}number", text, std::is_integral_v<Number> ? "whole " : ""));
    }
    return number;
  }

  [[noreturn]] void Reject(std::string_view leafName, std::string_view fault) const {
    Fail(resource_, fmt::format("{}/{}", element_.name, leafName), fault);
  }

 private:
  const char* resource_;
  const XmlElement& element_;
};

// The kinds of leaf, each with the field that it fills.
struct Decimal {
  float Config::*field;
  static float Read(const Section& section, const char* leaf) { return section.Read<float>(leaf); }
};
struct Percent {
  float Config::*field;
  static float Read(const Section& section, const char* leaf) { return section.Read<float>(leaf) * kPercent; }
};
struct Whole {
  float Config::*field;
  static float Read(const Section& section, const char* leaf) { return static_cast<float>(section.Read<int>(leaf)); }
};
struct Integer {
  int Config::*field;
  static int Read(const Section& section, const char* leaf) { return section.Read<int>(leaf); }
};
struct Modulus {
  int Config::*field;
  static int Read(const Section& section, const char* leaf) {
    const int modulus = section.Read<int>(leaf);
    if (modulus <= 0) section.Reject(leaf, "must be 1 or more");
    return modulus;
  }
};

struct Leaf {
  void ReadInto(Config& config, const Section& from) const {
    std::visit([&](auto kindOfLeaf) { config.*kindOfLeaf.field = kindOfLeaf.Read(from, name); }, kind);
  }

  std::string_view section;
  const char* name;
  std::variant<Decimal, Percent, Whole, Integer, Modulus> kind;
};

constexpr Leaf kTankLeaves[] = {
    {"tank_stat", "tank_ms", Decimal{&Config::moveSpeed}},
    {"tank_stat", "tank_as", Decimal{&Config::attackSpeed}},
    {"tank_stat", "tank_dmg", Decimal{&Config::defaultDamage}},
    {"tank_stat", "tank_hp", Decimal{&Config::defaultHp}},
    {"tank_stat", "tank_gold", Decimal{&Config::defaultGoldMultiply}},
    {"upgrade_attack", "upgrade_tank_dmg", Decimal{&Config::upgrade_tank_dmg}},
    {"upgrade_attack_cost", "dmg_cost_default", Decimal{&Config::dmg_cost_default}},
    {"upgrade_attack_cost", "dmg_cost_per", Percent{&Config::dmg_cost_per}},
    {"upgrade_attack_cost", "dmg_cost_mod", Modulus{&Config::dmg_cost_mod}},
    {"upgrade_attack_cost", "dmg_cost_mgn", Whole{&Config::dmg_cost_mgn}},
    {"upgrade_hp", "upgrade_tank_hp", Decimal{&Config::upgrade_tank_hp}},
    {"upgrade_hp_cost", "hp_cost_default", Decimal{&Config::hp_cost_default}},
    {"upgrade_hp_cost", "hp_cost_per", Percent{&Config::hp_cost_per}},
    {"upgrade_hp_cost", "hp_cost_mod", Modulus{&Config::hp_cost_mod}},
    {"upgrade_hp_cost", "hp_cost_mgn", Whole{&Config::hp_cost_mgn}},
    {"upgrade_gold", "upgrade_tank_gold", Decimal{&Config::upgrade_tank_gold}},
    {"upgrade_gold_cost", "gold_cost_default", Decimal{&Config::gold_cost_default}},
    {"upgrade_gold_cost", "gold_cost_per", Percent{&Config::gold_cost_per}},
    {"upgrade_gold_cost", "gold_cost_mod", Modulus{&Config::gold_cost_mod}},
    {"upgrade_gold_cost", "gold_cost_mgn", Whole{&Config::gold_cost_mgn}},
    {"rest_gold", "rest_gold_mgn", Decimal{&Config::offlineGoldMgn}},
    {"rest_gold", "rest_gold_amount", Integer{&Config::offlineGoldCubeCount}},
    {"cube_stat", "cube_dmg", Decimal{&Config::cubeDefaultDamage}},
    {"cube_stat", "cube_hp", Decimal{&Config::cubeDefaultHp}},
    {"cube_stat", "cube_gold", Decimal{&Config::cubeDefaultGold}},
    {"cube_stat", "cube_ms_a", Decimal{&Config::cubeDefaultMoveSpeedTier1}},
    {"cube_stat", "cube_ms_b", Decimal{&Config::cubeDefaultMoveSpeedTier2}},
    {"cube_damage", "cube_dmg_mod", Modulus{&Config::cubeDmgMod}},
    {"cube_damage", "cube_dmg_per", Percent{&Config::cubeDmgPer}},
    {"cube_damage", "cube_dmg_mgn", Decimal{&Config::cubeDmgMgn}},
    {"cube_healthpoint", "cube_hp_mod", Modulus{&Config::cubeHpMod}},
    {"cube_healthpoint", "cube_hp_per_w", Percent{&Config::cubeHpPerWave}},
    {"cube_healthpoint", "cube_hp_per_s", Percent{&Config::cubeHpPerStage}},
    {"cube_healthpoint", "cube_hp_mgn", Decimal{&Config::cubeHpMgn}},
    {"cube_goldget", "cube_gold_mod", Modulus{&Config::cubeGoldMod}},
    {"cube_goldget", "cube_gold_per", Percent{&Config::cubeGoldPer}},
    {"cube_movespeed", "cube_ms_c", Decimal{&Config::cubeMoveSpeedUpToWave}},
    {"cube_goldtotal", "total_gold_mod", Modulus{&Config::totalGoldMod}},
    {"cube_goldtotal", "total_gold_per", Percent{&Config::totalGoldPer}},
    {"stagewave", "wave_mod", Modulus{&Config::cubeCountToWaveMod}},
};

// Read after the cube counts of the waves, which follow wave_mod.
constexpr Leaf kBossLeaves[] = {
    {"boss_stat", "boss_dmg_mgn_a", Decimal{&Config::bossDmgMgnA}},
    {"boss_stat", "boss_dmg_mgn_b", Decimal{&Config::bossDmgMgnB}},
    {"boss_stat", "boss_ms_a", Decimal{&Config::bossMoveSpeedA}},
    {"boss_stat", "boss_ms_c", Decimal{&Config::bossMoveSpeedC}},
    {"boss_stat", "boss_ms_s", Decimal{&Config::bossMoveSpeedS}},
    {"boss_stat", "boss_hp_mgn_a", Decimal{&Config::bossHpMgnA}},
    {"boss_stat", "boss_hp_mgn_b", Decimal{&Config::bossHpMgnB}},
    {"boss_stat", "boss_hp_mgn_c", Decimal{&Config::bossHpMgnC}},
};

constexpr Leaf kSkillLeaves[] = {
    {"shot_multi", "damage", Percent{&Config::multishotDamagePer}},
    {"shot_side", "damage", Percent{&Config::sideShotDamagePer}},
    {"shot_back", "damage", Percent{&Config::backShotDamagePer}},
    {"shot_fragments", "damage", Percent{&Config::furryDamagePer}},
    {"shot_piercing", "count", Integer{&Config::piercingCount}},
    {"shot_piercing", "damage", Percent{&Config::piercingDamagePer}},
    {"increase_attack", "ratio", Percent{&Config::attackUpPer}},
    {"critical", "per", Percent{&Config::criticalPer}},
    {"critical", "ratio", Percent{&Config::criticalMultiply}},
    {"speed_attack", "speed", Percent{&Config::attackSpeedUpPer}},
    {"heal", "ratio", Percent{&Config::healPer}},
    {"speed_move", "speed", Percent{&Config::speedUpPer}},
    {"mine", "per", Integer{&Config::mineRequiredAttackCount}},
    {"mine", "damage", Percent{&Config::mineDamageMultiply}},
    {"drone_gun", "damage", Percent{&Config::minigunDroneDamageMultiply}},
    {"drone_shot", "damage", Percent{&Config::radiationDroneDamageMultiply}},
    {"shield_a", "sec", Decimal{&Config::shieldRegenTime}},
    {"shield_b", "sec", Decimal{&Config::lightningShieldRegenTime}},
    {"shield_b", "sturn", Decimal{&Config::lightningShieldStunTime}},
    {"shuriken", "damage", Percent{&Config::shurikenDamageMultiply}},
    {"shuriken", "per", Integer{&Config::shurikenRequiredAttackCount}},
    {"spin_shuriken", "damage", Percent{&Config::revolveShurikenDamageMultiply}},
    {"chasing_shuriken", "damage", Percent{&Config::bouncingShurikenDamageMultiply}},
    {"chasing_shuriken", "target", Integer{&Config::bouncingShurikenBouncingCount}},
    {"chasing_shuriken", "per", Integer{&Config::bouncingShurikenRequiredAttackCount}},
    {"turret", "speed", Decimal{&Config::guardianTurretAttackSpeed}},
    {"turret", "damage", Percent{&Config::guardianTurretDamageMultiply}},
    {"turret", "sec", Decimal{&Config::guardianTurretLifeTime}},
    {"turret", "per", Integer{&Config::guardianTurretRequiredAttackCount}},
    {"escape", "ratio", Percent{&Config::escapeSystemSpeedUpPer}},
    {"escape", "sec", Decimal{&Config::escapeSystemDuration}},
    {"frenzy", "ratio", Percent{&Config::frenzyAttackSpeedUpPer}},
    {"frenzy", "sec", Decimal{&Config::frenzyDuration}},
    {"rampage", "ratio", Percent{&Config::rampageAttackUpPer}},
    {"rampage", "sec", Decimal{&Config::rampageDuration}},
    {"Fire_storm", "damage", Percent{&Config::fireStormDamageMultiply}},
    {"Fire_storm", "per", Integer{&Config::fireStormRequiredAttackCount}},
    {"Fire_storm", "damage_blaze", Percent{&Config::fireStormBurningDamageMultiply}},
    {"Fire_storm", "sec", Decimal{&Config::fireStormBurningDuration}},
    {"Fire_storm", "Speed", Decimal{&Config::fireStormBurningTick}},
    {"Icicle", "damage", Percent{&Config::icicleDamageMultiply}},
    {"Icicle", "per", Integer{&Config::icicleRequiredAttackCount}},
    {"Icicle", "sec", Decimal{&Config::icicleDuration}},
    {"Thunder_strike", "damage", Percent{&Config::thunderStormDamageMultiply}},
    {"Thunder_strike", "per", Integer{&Config::thunderStormRequiredAttackCount}},
    {"Thunder_strike", "sturn", Decimal{&Config::thunderStormStunTime}},
    {"missile_swarm", "damage", Percent{&Config::swarmMissileDamageMultiply}},
    {"missile_swarm", "per", Integer{&Config::swarmMissileRequiredAttackCount}},
    {"shot_shock", "damage", Percent{&Config::teslaDamageMultiply}},
    {"shot_plasma", "damage", Percent{&Config::plasmaDamageMultiply}},
    {"shot_plasma", "per", Integer{&Config::plasmaRequiredAttackCount}},
    {"shot_plasma", "bomblet_unit", Integer{&Config::plasmaSeperateCount}},
    {"shot_plasma", "bomblet_damage", Percent{&Config::plasmaSeperateDamageMultiply}},
    {"shot_laser", "damage", Percent{&Config::laserDamageMultiply}},
    {"shot_laser", "speed", Decimal{&Config::laserAttackCoolTime}},
    {"shot_laser", "per", Integer{&Config::laserRequiredAttackCount}},
    {"shot_laser", "sec", Decimal{&Config::laserDuration}},
    {"drone_carrier", "drone_unit", Integer{&Config::scavengerDroneCount}},
    {"drone_carrier", "damage", Percent{&Config::scavengerDroneDamageMultiply}},
    {"drone_carrier", "speed", Decimal{&Config::scavengerDroneAttackCoolTime}},
    {"drone_carrier", "magazine", Integer{&Config::scavengerDroneMagazine}},
    {"Shock_Wave", "cube_speed", Percent{&Config::shockWaveCubeSlowPer}},
    {"Bombard", "damage", Percent{&Config::bombardDamageMultiply}},
    {"Bombard", "Speed", Decimal{&Config::bombardAttackCoolTime}},
    {"Shot_energyCannon", "damage", Percent{&Config::energyCannonDamageMultiply}},
    {"Shot_energyCannon", "per", Integer{&Config::energyCannonRequiredAttackCount}},
    {"Path_of_blaze", "damage_blaze", Percent{&Config::blazeBurningDamageMultiply}},
    {"Path_of_blaze", "sec", Decimal{&Config::blazeBurningDuration}},
    {"Path_of_blaze", "Speed", Decimal{&Config::blazeBurningTick}},
    {"Path_of_blaze", "sec_floor", Decimal{&Config::blazeDuration}},
    {"Path_of_frost", "cube_speed", Percent{&Config::pathOfFrostSlowPer}},
    {"Path_of_frost", "sec", Decimal{&Config::pathOfFrostSlotDuration}},
};

}  // namespace

void UserConfig::GetTankConfig() {
  const XmlElement root = LoadRoot(kTankResource);
  if (root.name != "brakkon") Fail(kTankResource, "brakkon", "is missing");
  const auto section = [&](std::string_view name) {
    const XmlElement* element = root.Find(name);
    if (!element) Fail(kTankResource, name, "is missing");
    return Section(kTankResource, *element);
  };

  for (const Leaf& leaf : kTankLeaves) leaf.ReadInto(*this, section(leaf.section));

  const Section waves = section("stagewave");
  for (std::size_t i = 0; i < cubeCountToWave.size(); ++i) {
    cubeCountToWave[i] = waves.Read<int>(fmt::format("wave_pop_{}", i + 1));
  }

  for (const Leaf& leaf : kBossLeaves) leaf.ReadInto(*this, section(leaf.section));

  const Section research = section("research");
  for (int talent = 0; talent < kTalentCount; ++talent) {
    technologyMaxLevel[talent] = research.Read<int>(fmt::format("Research{}_max", talent));
    // The buff talent's chance does not grow with its level, so it has a value even with only one.
    const bool hasValue = technologyMaxLevel[talent] > 1 || talent == ToIndex(TalentType::ReinforceBuffSystem);
    technologyUpgradeValue[talent] = hasValue ? research.Read<float>(fmt::format("Research{}_upgrade", talent)) : 0;
  }

  const Section challenge = section("challenge_mod");
  for (ModeLevel level : {ModeLevel::Easy, ModeLevel::Normal, ModeLevel::Hard}) {
    const std::string prefix(ModeLevelTextKey(level));
    challengeModeStageOffset[level] = challenge.Read<int>(prefix + "_stage");
    challengeModeSkillCount[level] = challenge.Read<int>(prefix + "_skill");
    challengeModeReward[level] = challenge.Read<int>(prefix + "_reward");
  }
}

void UserConfig::GetTankSkillConfig() {
  const XmlElement root = LoadRoot(kSkillResource);
  for (const XmlElement& element : root.children) {
    const Section ability(kSkillResource, element);
    for (const Leaf& leaf : kSkillLeaves) {
      if (leaf.section == element.name) leaf.ReadInto(*this, ability);
    }
    if (element.name == "shot_big") {
      const auto size = ability.Read<float>("size");
      bulletSize[1] = bulletSize[0] * size * kPercent;
      bulletPhysicSize[1] = bulletPhysicSize[0] * size * kPercent;
    }
  }
  if (plasmaSeperateCount != kPlasmaFragmentCount) {
    Fail(kSkillResource, "shot_plasma/bomblet_unit", fmt::format("must be {}", kPlasmaFragmentCount));
  }
}

}  // namespace brakkon
