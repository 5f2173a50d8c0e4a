
#include <charconv>
#include <cmath>
#include <limits>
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

// The values that a leaf may hold, as the resource writes them (a percentage as a percentage).
struct Range {
  double least;
  double most;
};

// The ranges follow what each number means. The upper bounds lie far beyond any balance, yet low enough that every
// formula stays finite and quick up to the last stage that a record can hold.
constexpr Range kAnyWhole = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
// Hit points, damage, gold and prices, at the first level or stage or added by each one.
constexpr Range kAmount = {0, 1e9};
// "_mgn" factors and the like.
constexpr Range kFactor = {0, 1e4};
// A percentage of a whole: what a stage carries of the one before, a chance, a share of speed kept or of time taken
// off. A wave's rise in hit points is held to it too, so that ten waves grow a cube at most a thousandfold.
constexpr Range kShare = {0, 100};
// A percentage that adds to something or scales it, up to a hundredfold.
constexpr Range kRise = {0, 1e4};
// What an extra barrel or a fragment adds to the bullet's own 100 %: it may take all of it away.
constexpr Range kBarrelBonus = {-100, 1e4};
// Units a second; the arena is 30 wide, and the fastest body of the shipped balance, a charging boss, makes 14.
constexpr Range kSpeed = {0, 100};
constexpr Range kSeconds = {0, 3600};
// Tier-1 cubes side by side fill the 30 by 24 arena with 720.
constexpr Range kCubesInAWave = {0, 720};
// An hour of income is added up cube by cube.
constexpr Range kCubesAnHour = {0, 100'000};
// Shots between two uses, enemies passed or bounced to, a magazine.
constexpr Range kShots = {0, 10'000};
// Drones that a tank carries; each is built with the tank.
constexpr Range kHelpers = {0, 16};
constexpr Range kTalentLevels = {0, 100};
// Stages from the saved one; a challenge is never played below stage 1.
constexpr Range kChallengeReach = {-1000, 1000};
// The challenge screen shows six starting abilities.
constexpr Range kChallengeAbilities = {0, 6};
constexpr Range kGears = {0, 1'000'000};

std::string Shown(double number) { return fmt::format("{:.10g}", number); }

// An element whose leaves are numbers.
class Section {
 public:
  Section(const char* resource, const XmlElement& element) : resource_(resource), element_(element) {}

  template <typename Number>
  Number Read(std::string_view leafName, Range range) const {
    const std::string text = TextOf(leafName);
    const char* const end = text.data() + text.size();
    Number number{};
    const auto [stop, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
      Reject(leafName, fmt::format("holds \"{}\", not a {}number", text, std::is_integral_v<Number> ? "whole " : ""));
    }
    if (number < range.least || number > range.most) {
      Reject(leafName, fmt::format("holds \"{}\", not within {} to {}", text, Shown(range.least), Shown(range.most)));
    }
    return number;
  }

  // Without the blanks around it.
  std::string TextOf(std::string_view leafName) const {
    const XmlElement* leaf = element_.Find(leafName);
    if (!leaf) Reject(leafName, "is missing");
    constexpr char kBlanks[] = " \t\r\n";
    std::string text = leaf->Text();
    return text.erase(text.find_last_not_of(kBlanks) + 1).erase(0, text.find_first_not_of(kBlanks));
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
  static float Read(const Section& section, const char* leaf, Range range) { return section.Read<float>(leaf, range); }
};
struct Percent {
  float Config::*field;
  static float Read(const Section& section, const char* leaf, Range range) {
    return section.Read<float>(leaf, range) * kPercent;
  }
};
struct Whole {
  float Config::*field;
  static float Read(const Section& section, const char* leaf, Range range) {
    return static_cast<float>(section.Read<int>(leaf, range));
  }
};
struct Integer {
  int Config::*field;
  static int Read(const Section& section, const char* leaf, Range range) { return section.Read<int>(leaf, range); }
};
// A step every that many levels or stages: any whole number from 1.
struct Modulus {
  int Config::*field;
  static int Read(const Section& section, const char* leaf, Range) {
    const int modulus = section.Read<int>(leaf, kAnyWhole);
    if (modulus <= 0) section.Reject(leaf, fmt::format("holds \"{}\", not 1 or more", modulus));
    return modulus;
  }
};

struct Leaf {
  void ReadInto(Config& config, const Section& from) const {
    std::visit([&](auto kindOfLeaf) { config.*kindOfLeaf.field = kindOfLeaf.Read(from, name, range); }, kind);
  }

  std::string_view section;
  const char* name;
  std::variant<Decimal, Percent, Whole, Integer, Modulus> kind;
  Range range = kAnyWhole;
};

constexpr Leaf kTankLeaves[] = {
    {"tank_stat", "tank_ms", Decimal{&Config::moveSpeed}, kSpeed},
    {"tank_stat", "tank_as", Decimal{&Config::attackSpeed}, kSeconds},
    {"tank_stat", "tank_dmg", Decimal{&Config::defaultDamage}, kAmount},
    {"tank_stat", "tank_hp", Decimal{&Config::defaultHp}, kAmount},
    {"tank_stat", "tank_gold", Decimal{&Config::defaultGoldMultiply}, kFactor},
    {"upgrade_attack", "upgrade_tank_dmg", Decimal{&Config::upgrade_tank_dmg}, kAmount},
    {"upgrade_attack_cost", "dmg_cost_default", Decimal{&Config::dmg_cost_default}, kAmount},
    {"upgrade_attack_cost", "dmg_cost_per", Percent{&Config::dmg_cost_per}, kRise},
    {"upgrade_attack_cost", "dmg_cost_mod", Modulus{&Config::dmg_cost_mod}},
    {"upgrade_attack_cost", "dmg_cost_mgn", Whole{&Config::dmg_cost_mgn}, kFactor},
    {"upgrade_hp", "upgrade_tank_hp", Decimal{&Config::upgrade_tank_hp}, kAmount},
    {"upgrade_hp_cost", "hp_cost_default", Decimal{&Config::hp_cost_default}, kAmount},
    {"upgrade_hp_cost", "hp_cost_per", Percent{&Config::hp_cost_per}, kRise},
    {"upgrade_hp_cost", "hp_cost_mod", Modulus{&Config::hp_cost_mod}},
    {"upgrade_hp_cost", "hp_cost_mgn", Whole{&Config::hp_cost_mgn}, kFactor},
    {"upgrade_gold", "upgrade_tank_gold", Decimal{&Config::upgrade_tank_gold}, kFactor},
    {"upgrade_gold_cost", "gold_cost_default", Decimal{&Config::gold_cost_default}, kAmount},
    {"upgrade_gold_cost", "gold_cost_per", Percent{&Config::gold_cost_per}, kRise},
    {"upgrade_gold_cost", "gold_cost_mod", Modulus{&Config::gold_cost_mod}},
    {"upgrade_gold_cost", "gold_cost_mgn", Whole{&Config::gold_cost_mgn}, kFactor},
    {"rest_gold", "rest_gold_mgn", Decimal{&Config::offlineGoldMgn}, kFactor},
    {"rest_gold", "rest_gold_amount", Integer{&Config::offlineGoldCubeCount}, kCubesAnHour},
    {"cube_stat", "cube_dmg", Decimal{&Config::cubeDefaultDamage}, kAmount},
    {"cube_stat", "cube_hp", Decimal{&Config::cubeDefaultHp}, kAmount},
    {"cube_stat", "cube_gold", Decimal{&Config::cubeDefaultGold}, kAmount},
    {"cube_stat", "cube_ms_a", Decimal{&Config::cubeDefaultMoveSpeedTier1}, kSpeed},
    {"cube_stat", "cube_ms_b", Decimal{&Config::cubeDefaultMoveSpeedTier2}, kSpeed},
    {"cube_damage", "cube_dmg_mod", Modulus{&Config::cubeDmgMod}},
    {"cube_damage", "cube_dmg_per", Percent{&Config::cubeDmgPer}, kShare},
    {"cube_damage", "cube_dmg_mgn", Decimal{&Config::cubeDmgMgn}, kFactor},
    {"cube_healthpoint", "cube_hp_mod", Modulus{&Config::cubeHpMod}},
    {"cube_healthpoint", "cube_hp_per_w", Percent{&Config::cubeHpPerWave}, kShare},
    {"cube_healthpoint", "cube_hp_per_s", Percent{&Config::cubeHpPerStage}, kShare},
    {"cube_healthpoint", "cube_hp_mgn", Decimal{&Config::cubeHpMgn}, kFactor},
    {"cube_goldget", "cube_gold_mod", Modulus{&Config::cubeGoldMod}},
    {"cube_goldget", "cube_gold_per", Percent{&Config::cubeGoldPer}, kAmount},
    {"cube_movespeed", "cube_ms_c", Decimal{&Config::cubeMoveSpeedUpToWave}, kSpeed},
    {"cube_goldtotal", "total_gold_mod", Modulus{&Config::totalGoldMod}},
    {"cube_goldtotal", "total_gold_per", Percent{&Config::totalGoldPer}, kRise},
    {"stagewave", "wave_mod", Modulus{&Config::cubeCountToWaveMod}},
};

// What a talent's "_upgrade" leaf gives at each level. Where the levels add up to a share, they may not pass the whole.
struct TalentValue {
  Range perLevel;
  bool isShareInAll = false;
};

constexpr PerTalent<TalentValue> kTalentValues = {{{
    {kGears},        // Recycle: gears off a roll
    {kRise},         // GiantKiller: % damage to bosses
    {kShare, true},  // SelfRepair: % of a hit healed
    {kShare, true},  // BargainSale: % off upgrades
    {kRise},         // ReinforceBullet: % bullet damage
    {kShare, true},  // ReinforceArmour: % less damage taken
    {kRise},         // ReinforceDrone: % drone and turret damage
    {kSeconds},      // ReinforceShield: seconds off a shield's recharge
    {kShare},        // ReinforceBuffSystem: % chance, whatever the level
    {kRise},         // MultiShuriken
    {kSeconds},      // UpgradeInvincibility: seconds after a hit
    {kRise},         // EarthquakeTank
}}};

// Read after the cube counts of the waves, which follow wave_mod.
constexpr Leaf kBossLeaves[] = {
    {"boss_stat", "boss_dmg_mgn_a", Decimal{&Config::bossDmgMgnA}, kFactor},
    {"boss_stat", "boss_dmg_mgn_b", Decimal{&Config::bossDmgMgnB}, kFactor},
    {"boss_stat", "boss_ms_a", Decimal{&Config::bossMoveSpeedA}, kSpeed},
    {"boss_stat", "boss_ms_c", Decimal{&Config::bossMoveSpeedC}, kSpeed},
    {"boss_stat", "boss_ms_s", Decimal{&Config::bossMoveSpeedS}, kSpeed},
    {"boss_stat", "boss_hp_mgn_a", Decimal{&Config::bossHpMgnA}, kFactor},
    {"boss_stat", "boss_hp_mgn_b", Decimal{&Config::bossHpMgnB}, kFactor},
    {"boss_stat", "boss_hp_mgn_c", Decimal{&Config::bossHpMgnC}, kFactor},
};

constexpr Leaf kSkillLeaves[] = {
    {"shot_multi", "damage", Percent{&Config::multishotDamagePer}, kBarrelBonus},
    {"shot_side", "damage", Percent{&Config::sideShotDamagePer}, kBarrelBonus},
    {"shot_back", "damage", Percent{&Config::backShotDamagePer}, kBarrelBonus},
    {"shot_fragments", "damage", Percent{&Config::furryDamagePer}, kBarrelBonus},
    {"shot_piercing", "count", Integer{&Config::piercingCount}, kShots},
    {"shot_piercing", "damage", Percent{&Config::piercingDamagePer}, kBarrelBonus},
    {"increase_attack", "ratio", Percent{&Config::attackUpPer}, kRise},
    {"critical", "per", Percent{&Config::criticalPer}, kShare},
    {"critical", "ratio", Percent{&Config::criticalMultiply}, kRise},
    {"speed_attack", "speed", Percent{&Config::attackSpeedUpPer}, kShare},
    {"heal", "ratio", Percent{&Config::healPer}, kShare},
    {"speed_move", "speed", Percent{&Config::speedUpPer}, kRise},
    {"mine", "per", Integer{&Config::mineRequiredAttackCount}, kShots},
    {"mine", "damage", Percent{&Config::mineDamageMultiply}, kRise},
    {"drone_gun", "damage", Percent{&Config::minigunDroneDamageMultiply}, kRise},
    {"drone_shot", "damage", Percent{&Config::radiationDroneDamageMultiply}, kRise},
    {"shield_a", "sec", Decimal{&Config::shieldRegenTime}, kSeconds},
    {"shield_b", "sec", Decimal{&Config::lightningShieldRegenTime}, kSeconds},
    {"shield_b", "sturn", Decimal{&Config::lightningShieldStunTime}, kSeconds},
    {"shuriken", "damage", Percent{&Config::shurikenDamageMultiply}, kRise},
    {"shuriken", "per", Integer{&Config::shurikenRequiredAttackCount}, kShots},
    {"spin_shuriken", "damage", Percent{&Config::revolveShurikenDamageMultiply}, kRise},
    {"chasing_shuriken", "damage", Percent{&Config::bouncingShurikenDamageMultiply}, kRise},
    {"chasing_shuriken", "target", Integer{&Config::bouncingShurikenBouncingCount}, kShots},
    {"chasing_shuriken", "per", Integer{&Config::bouncingShurikenRequiredAttackCount}, kShots},
    {"turret", "speed", Decimal{&Config::guardianTurretAttackSpeed}, kSeconds},
    {"turret", "damage", Percent{&Config::guardianTurretDamageMultiply}, kRise},
    {"turret", "sec", Decimal{&Config::guardianTurretLifeTime}, kSeconds},
    {"turret", "per", Integer{&Config::guardianTurretRequiredAttackCount}, kShots},
    {"escape", "ratio", Percent{&Config::escapeSystemSpeedUpPer}, kRise},
    {"escape", "sec", Decimal{&Config::escapeSystemDuration}, kSeconds},
    {"frenzy", "ratio", Percent{&Config::frenzyAttackSpeedUpPer}, kShare},
    {"frenzy", "sec", Decimal{&Config::frenzyDuration}, kSeconds},
    {"rampage", "ratio", Percent{&Config::rampageAttackUpPer}, kRise},
    {"rampage", "sec", Decimal{&Config::rampageDuration}, kSeconds},
    {"Fire_storm", "damage", Percent{&Config::fireStormDamageMultiply}, kRise},
    {"Fire_storm", "per", Integer{&Config::fireStormRequiredAttackCount}, kShots},
    {"Fire_storm", "damage_blaze", Percent{&Config::fireStormBurningDamageMultiply}, kRise},
    {"Fire_storm", "sec", Decimal{&Config::fireStormBurningDuration}, kSeconds},
    {"Fire_storm", "Speed", Decimal{&Config::fireStormBurningTick}, kSeconds},
    {"Icicle", "damage", Percent{&Config::icicleDamageMultiply}, kRise},
    {"Icicle", "per", Integer{&Config::icicleRequiredAttackCount}, kShots},
    {"Icicle", "sec", Decimal{&Config::icicleDuration}, kSeconds},
    {"Thunder_strike", "damage", Percent{&Config::thunderStormDamageMultiply}, kRise},
    {"Thunder_strike", "per", Integer{&Config::thunderStormRequiredAttackCount}, kShots},
    {"Thunder_strike", "sturn", Decimal{&Config::thunderStormStunTime}, kSeconds},
    {"missile_swarm", "damage", Percent{&Config::swarmMissileDamageMultiply}, kRise},
    {"missile_swarm", "per", Integer{&Config::swarmMissileRequiredAttackCount}, kShots},
    {"shot_shock", "damage", Percent{&Config::teslaDamageMultiply}, kRise},
    {"shot_plasma", "damage", Percent{&Config::plasmaDamageMultiply}, kRise},
    {"shot_plasma", "per", Integer{&Config::plasmaRequiredAttackCount}, kShots},
    {"shot_plasma", "bomblet_unit", Integer{&Config::plasmaSeperateCount}, kShots},
    {"shot_plasma", "bomblet_damage", Percent{&Config::plasmaSeperateDamageMultiply}, kRise},
    {"shot_laser", "damage", Percent{&Config::laserDamageMultiply}, kRise},
    {"shot_laser", "speed", Decimal{&Config::laserAttackCoolTime}, kSeconds},
    {"shot_laser", "per", Integer{&Config::laserRequiredAttackCount}, kShots},
    {"shot_laser", "sec", Decimal{&Config::laserDuration}, kSeconds},
    {"drone_carrier", "drone_unit", Integer{&Config::scavengerDroneCount}, kHelpers},
    {"drone_carrier", "damage", Percent{&Config::scavengerDroneDamageMultiply}, kRise},
    {"drone_carrier", "speed", Decimal{&Config::scavengerDroneAttackCoolTime}, kSeconds},
    {"drone_carrier", "magazine", Integer{&Config::scavengerDroneMagazine}, kShots},
    {"Shock_Wave", "cube_speed", Percent{&Config::shockWaveCubeSlowPer}, kShare},
    {"Bombard", "damage", Percent{&Config::bombardDamageMultiply}, kRise},
    {"Bombard", "Speed", Decimal{&Config::bombardAttackCoolTime}, kSeconds},
    {"Shot_energyCannon", "damage", Percent{&Config::energyCannonDamageMultiply}, kRise},
    {"Shot_energyCannon", "per", Integer{&Config::energyCannonRequiredAttackCount}, kShots},
    {"Path_of_blaze", "damage_blaze", Percent{&Config::blazeBurningDamageMultiply}, kRise},
    {"Path_of_blaze", "sec", Decimal{&Config::blazeBurningDuration}, kSeconds},
    {"Path_of_blaze", "Speed", Decimal{&Config::blazeBurningTick}, kSeconds},
    {"Path_of_blaze", "sec_floor", Decimal{&Config::blazeDuration}, kSeconds},
    {"Path_of_frost", "cube_speed", Percent{&Config::pathOfFrostSlowPer}, kShare},
    {"Path_of_frost", "sec", Decimal{&Config::pathOfFrostSlotDuration}, kSeconds},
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
    cubeCountToWave[i] = waves.Read<int>(fmt::format("wave_pop_{}", i + 1), kCubesInAWave);
  }

  for (const Leaf& leaf : kBossLeaves) leaf.ReadInto(*this, section(leaf.section));

  const Section research = section("research");
  for (int talent = 0; talent < kTalentCount; ++talent) {
    technologyMaxLevel[talent] = research.Read<int>(fmt::format("Research{}_max", talent), kTalentLevels);
    // The buff talent's chance does not grow with its level, so it has a value even with only one.
    const bool hasValue = technologyMaxLevel[talent] > 1 || talent == ToIndex(TalentType::ReinforceBuffSystem);
    if (!hasValue) {
      technologyUpgradeValue[talent] = 0;
      continue;
    }
    const std::string leaf = fmt::format("Research{}_upgrade", talent);
    const TalentValue& kind = kTalentValues[talent];
    const float value = technologyUpgradeValue[talent] = research.Read<float>(leaf, kind.perLevel);
    const float total = value * static_cast<float>(technologyMaxLevel[talent]);
    if (kind.isShareInAll && total > kShare.most) {
      research.Reject(leaf, fmt::format("holds \"{}\", which comes to {} over {} levels, more than {}",
                                        research.TextOf(leaf), total, technologyMaxLevel[talent], Shown(kShare.most)));
    }
  }

  // A field for all three levels, then the next field.
  const Section challenge = section("challenge_mod");
  const auto readLevels = [&](PerModeLevel<int>& field, std::string_view suffix, Range range) {
    for (ModeLevel level : {ModeLevel::Easy, ModeLevel::Normal, ModeLevel::Hard}) {
      field[level] = challenge.Read<int>(fmt::format("{}{}", ModeLevelTextKey(level), suffix), range);
    }
  };
  readLevels(challengeModeStageOffset, "_stage", kChallengeReach);
  readLevels(challengeModeSkillCount, "_skill", kChallengeAbilities);
  readLevels(challengeModeReward, "_reward", kGears);
}

void UserConfig::GetTankSkillConfig() {
  const XmlElement root = LoadRoot(kSkillResource);
  for (const XmlElement& element : root.children) {
    const Section ability(kSkillResource, element);
    for (const Leaf& leaf : kSkillLeaves) {
      if (leaf.section == element.name) leaf.ReadInto(*this, ability);
    }
    if (element.name == "shot_big") {
      const auto size = ability.Read<float>("size", kRise);
      bulletSize[1] = bulletSize[0] * size * kPercent;
      bulletPhysicSize[1] = bulletPhysicSize[0] * size * kPercent;
    }
  }
  if (plasmaSeperateCount != kPlasmaFragmentCount) {
    Fail(kSkillResource, "shot_plasma/bomblet_unit",
         fmt::format("holds \"{}\", not {}", plasmaSeperateCount, kPlasmaFragmentCount));
  }
}

}  // namespace brakkon
