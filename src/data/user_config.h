#pragma once

#include <array>

#include "data/game_types.h"
#include "data/unlimit_int.h"
#include "platform/core/component.h"

namespace brakkon {

// The balance of the game: the numbers of the two configuration resources, read once at start-up, and the formulas
// that turn them into stats, prices and rewards. Percentages are held as fractions. The resources explain each number.
class UserConfig : public Component, public Singleton<UserConfig> {
 public:
  using AbilityType = brakkon::AbilityType;
  using TankType = brakkon::TankType;
  using TalentType = brakkon::TalentType;
  using UpgradeType = brakkon::UpgradeType;

  static constexpr int tankCount = kTankCount;
  static constexpr int offlineGoldMaxHour = 4;
  static constexpr int shurikenBouncingCount = 3;
  static constexpr float tankNormalSize = 0.5f;
  static constexpr float tankShieldSize = 1.25f;
  static constexpr float tankInvincibilityDuration = 0.5f;
  static constexpr int cubeMaxTier = 4;
  static constexpr int kPlasmaFragmentCount = 12;

  void Awake() override;

  // Each throws an error that names the resource and the element at fault.
  void GetTankConfig();
  void GetTankSkillConfig();

  float GetDamage(int level) const;
  float GetHp(int level) const;
  float GetGoldMultiplay(int level) const;
  UnlimitInt GetLevelUpCost(UpgradeType type, int level) const;

  float GetCubeDamage(int stageIndex, int tier) const;
  // Follows the saved stage, even in a challenge run.
  float GetBossDamage(float dmgMgn) const;
  float GetCubeHp(int stageIndex) const;
  float GetWaveHp(float baseHp, int waveIndex) const;
  float GetCubeMoveSpeed(int stageIndex, int wave) const;
  // For waves 1 to 9.
  int GetCubeCount(int stage, int wave) const;

  float GetCubeGold(int stageIndex) const;
  UnlimitInt GetTotalGold(int stageIndex, UnlimitInt gold) const;
  // Hours of income at the saved stage: the unit of all gold that is paid outside runs.
  UnlimitInt GetHourGold(int hour, int goldUpgradeLevel) const;

  // A talent's value per level.
  float GetTechnologyStat(TalentType talent) const { return technologyUpgradeValue[talent]; }
  // The saved level of a talent, at most its highest.
  int GetTalentLevel(TalentType talent) const;
  // That value times the player's level in the talent.
  float GetTalentTotal(TalentType talent) const;
  // The total of a talent that is given in percent, as a fraction.
  float GetTalentFraction(TalentType talent) const { return GetTalentTotal(talent) * 0.01f; }

  // A tank's first (index 0) or second built-in ability; Count when it has none.
  static AbilityType GetTankDefaultAbility(TankType tankType, int abilityIndex);

  float moveSpeed = 0;
  float attackSpeed = 0;
  float defaultDamage = 0;
  float defaultHp = 0;
  float defaultGoldMultiply = 0;

  float upgrade_tank_dmg = 0;
  float dmg_cost_default = 0;
  float dmg_cost_per = 0;
  int dmg_cost_mod = 0;
  float dmg_cost_mgn = 0;
  float upgrade_tank_hp = 0;
  float hp_cost_default = 0;
  float hp_cost_per = 0;
  int hp_cost_mod = 0;
  float hp_cost_mgn = 0;
  float upgrade_tank_gold = 0;
  float gold_cost_default = 0;
  float gold_cost_per = 0;
  int gold_cost_mod = 0;
  float gold_cost_mgn = 0;

  float offlineGoldMgn = 0;
  int offlineGoldCubeCount = 0;

  float cubeDefaultDamage = 0;
  float cubeDefaultHp = 0;
  float cubeDefaultGold = 0;
  float cubeDefaultMoveSpeedTier1 = 0;
  float cubeDefaultMoveSpeedTier2 = 0;
  int cubeDmgMod = 0;
  float cubeDmgPer = 0;
  float cubeDmgMgn = 0;
  int cubeHpMod = 0;
  float cubeHpPerWave = 0;
  float cubeHpPerStage = 0;
  float cubeHpMgn = 0;
  int cubeGoldMod = 0;
  float cubeGoldPer = 0;
  float cubeMoveSpeedUpToWave = 0;
  int totalGoldMod = 0;
  float totalGoldPer = 0;
  int cubeCountToWaveMod = 0;
  std::array<int, 9> cubeCountToWave = {};

  float bossDmgMgnA = 0;
  float bossDmgMgnB = 0;
  float bossMoveSpeedA = 0;
  float bossMoveSpeedC = 0;
  float bossMoveSpeedS = 0;
  float bossHpMgnA = 0;
  float bossHpMgnB = 0;
  float bossHpMgnC = 0;

  PerTalent<int> technologyMaxLevel = {};
  PerTalent<float> technologyUpgradeValue = {};
  PerModeLevel<int> challengeModeStageOffset = {};
  PerModeLevel<int> challengeModeSkillCount = {};
  PerModeLevel<int> challengeModeReward = {};

  // A bullet's scale and the width of its hit box: plain, and with BigSizeBullet.
  std::array<float, 2> bulletSize = {1, 1};
  std::array<float, 2> bulletPhysicSize = {0.15f, 0.3f};

  float multishotDamagePer = 0;
  float sideShotDamagePer = 0;
  float backShotDamagePer = 0;
  float furryDamagePer = 0;
  int piercingCount = 0;
  float piercingDamagePer = 0;

  float attackUpPer = 0;
  float criticalPer = 0;
  float criticalMultiply = 0;
  float attackSpeedUpPer = 0;
  float healPer = 0;
  float speedUpPer = 0;

  int mineRequiredAttackCount = 0;
  float mineDamageMultiply = 0;
  float minigunDroneDamageMultiply = 0;
  float radiationDroneDamageMultiply = 0;
  float shieldRegenTime = 0;
  float lightningShieldRegenTime = 0;
  float lightningShieldStunTime = 0;
  float shurikenDamageMultiply = 0;
  int shurikenRequiredAttackCount = 0;
  float revolveShurikenDamageMultiply = 0;
  float bouncingShurikenDamageMultiply = 0;
  int bouncingShurikenBouncingCount = 0;
  int bouncingShurikenRequiredAttackCount = 0;
  float guardianTurretAttackSpeed = 0;
  float guardianTurretDamageMultiply = 0;
  float guardianTurretLifeTime = 0;
  int guardianTurretRequiredAttackCount = 0;

  float escapeSystemSpeedUpPer = 0;
  float escapeSystemDuration = 0;
  float frenzyAttackSpeedUpPer = 0;
  float frenzyDuration = 0;
  float rampageAttackUpPer = 0;
  float rampageDuration = 0;

  float fireStormDamageMultiply = 0;
  int fireStormRequiredAttackCount = 0;
  float fireStormBurningDamageMultiply = 0;
  float fireStormBurningDuration = 0;
  float fireStormBurningTick = 0;
  float icicleDamageMultiply = 0;
  int icicleRequiredAttackCount = 0;
  float icicleDuration = 0;
  float thunderStormDamageMultiply = 0;
  int thunderStormRequiredAttackCount = 0;
  float thunderStormStunTime = 0;

  float swarmMissileDamageMultiply = 0;
  int swarmMissileRequiredAttackCount = 0;
  float teslaDamageMultiply = 0;
  float plasmaDamageMultiply = 0;
  int plasmaRequiredAttackCount = 0;
  int plasmaSeperateCount = 0;
  float plasmaSeperateDamageMultiply = 0;
  float laserDamageMultiply = 0;
  float laserAttackCoolTime = 0;
  int laserRequiredAttackCount = 0;
  float laserDuration = 0;
  int scavengerDroneCount = 0;
  float scavengerDroneDamageMultiply = 0;
  float scavengerDroneAttackCoolTime = 0;
  int scavengerDroneMagazine = 0;
  float shockWaveCubeSlowPer = 0;
  float bombardDamageMultiply = 0;
  float bombardAttackCoolTime = 0;
  float energyCannonDamageMultiply = 0;
  int energyCannonRequiredAttackCount = 0;
  float blazeBurningDamageMultiply = 0;
  float blazeBurningDuration = 0;
  float blazeBurningTick = 0;
  float blazeDuration = 0;
  float pathOfFrostSlowPer = 0;
  float pathOfFrostSlotDuration = 0;
};

}  // namespace brakkon
