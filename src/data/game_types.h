#pragma once

#include <string_view>

#include "data/enum_array.h"

// The names that the whole game shares. Their numbers are stored in saves and text keys, so they never change.

namespace brakkon {

// The abilities that a run offers come before Count, which also means "none"; the tanks' own specials follow it.
enum class AbilityType {
  MultiShot,
  DoubleShot,
  SideShot,
  BackShot,
  Furry,
  PiercingShot,
  AttackUp,
  Critical,
  AttackSpeedUp,
  Heal,
  SpeedUp,
  BigSizeBullet,
  Mine,
  MinigunDrone,
  RadiationBulletDrone,
  Shield,
  LightningShield,
  Shuriken,
  RevolveShuriken,
  BouncingShuriken,
  GuardianTurret,
  EscapeSystem,
  Frenzy,
  Rampage,
  FlameNova,
  Icicle,
  ThunderStorm,
  Count,
  SwarmMissile,
  ElectrickShock,
  PlasmaBomb,
  PhotolyticLaser,
  ScavengerDrone,
  ShockWave,
  Bombard,
  EnergyCannon,
  Blaze,
  PathOfFrost,
};

enum class TankType {
  Destroyer,
  DestroyerMk2,
  Gatling,
  GatlingMk2,
  Mammoth,
  MammothMk2,
  Tesla,
  Plasma,
  PhotonCruiser,
  Sonic,
  BattleShip,
  BlazeTank,
  Frost,
};

enum class TalentType {
  Recycle,
  GiantKiller,
  SelfRepair,
  BargainSale,
  ReinforceBullet,
  ReinforceArmour,
  ReinforceDrone,
  ReinforceShield,
  ReinforceBuffSystem,
  MultiShuriken,
  UpgradeInvincibility,
  EarthquakeTank,
  Count,
};

enum class UpgradeType { Hp, Attack, Gold, None };

// The difficulty of a challenge run.
enum class ModeLevel { Easy, Normal, Hard };

inline constexpr int kRunAbilityCount = ToIndex(AbilityType::Count);
inline constexpr int kTankCount = ToIndex(TankType::Frost) + 1;
inline constexpr int kTalentCount = ToIndex(TalentType::Count);
inline constexpr int kUpgradeCount = ToIndex(UpgradeType::None);
inline constexpr int kModeLevelCount = ToIndex(ModeLevel::Hard) + 1;

template <typename T>
using PerTank = EnumArray<TankType, T, kTankCount>;
template <typename T>
using PerTalent = EnumArray<TalentType, T, kTalentCount>;
template <typename T>
using PerUpgrade = EnumArray<UpgradeType, T, kUpgradeCount>;
template <typename T>
using PerModeLevel = EnumArray<ModeLevel, T, kModeLevelCount>;

// As it appears in preference keys and analytics events.
constexpr std::string_view ModeLevelName(ModeLevel level) {
  return PerModeLevel<std::string_view>{"Easy", "Normal", "Hard"}[level];
}

// The key of the level's name on screen.
constexpr std::string_view ModeLevelTextKey(ModeLevel level) {
  return PerModeLevel<std::string_view>{"Difficult_easy", "Difficult_normal", "Difficult_hard"}[level];
}

}  // namespace brakkon
