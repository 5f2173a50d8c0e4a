#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "data/game_types.h"
#include "platform/core/color.h"

// The numbers that are rules of the game rather than balance, and so are in no configuration resource.
namespace brakkon::Constants {

// A cube's scale, by tier - 1.
inline constexpr std::array<float, 4> enemySize = {1.0f, 1.5f, 2.2f, 3.0f};
inline constexpr float bossSize = 3.5f;
inline constexpr int bossTier = 10;
inline constexpr Color maxHpColor = {0.8784f, 0, 0.1183f, 1};
inline constexpr Color minHpColor = {0, 0.6242f, 1, 1};
inline constexpr Color bossColor = {1, 0.5f, 0, 1};
inline constexpr float bossParalyzeDuration = 1;

// A price that the player can pay, and one that they cannot.
inline constexpr std::array<Color, 2> upgradeButtonTextColor = {{{0.5055f, 0.8962f, 0.317f, 1}, {1, 0, 0, 1}}};
// The last entry is the length of a cycle of chests.
inline constexpr std::array<int, 7> requiredAdViewForReward = {0, 5, 10, 15, 30, 50, 50};
// Hours of gold and gems in turn.
inline constexpr std::array<int, 5> adViewRewardCount = {1, 30, 3, 100, 6};
inline constexpr std::array<int, 3> goldPurchaseHour = {2, 12, 24};
inline constexpr std::array<int, 3> goldPurchaseCost = {30, 160, 300};
inline constexpr int freeGemAdHour = 24;
inline constexpr int gemRepairCost = 50;
inline constexpr int goldBonusCost = 100;
inline constexpr std::array<float, 3> goldBonusTime = {900, 14400, 86399};
inline constexpr std::array<int, 2> goldBonusMin = {15, 240};
inline constexpr int secondSubTankSlotCost = 500;
inline constexpr int stageClearGemBonus = 15;
inline constexpr int modeClearGearBonus = 10;
inline constexpr int technologyUpgradeIncreaseCost = 5;
inline constexpr int technologyUpgradeMaxCost = 50;

// A stage to clear for the tanks of stageUnlockTank, ad views for the two Gatlings, and gems for the others, except
// that research unlocks the Sonic.
inline constexpr PerTank<int> tankUnlockCost = {0, 4, 50, 100, 8, 15, 500, 1000, 2000, 1, 2500, 1500, 1500};
inline constexpr std::array stageUnlockTank = {TankType::DestroyerMk2, TankType::Mammoth, TankType::MammothMk2};
// The stage whose clear opens the first sub-tank slot.
inline constexpr int firstSubTankSlotStage = 5;

using AbilitySet = std::array<AbilityType, 3>;

// The stages whose clear unlocks each row of stageUnlockAbility.
inline constexpr std::array<int, 4> abilityUnlockStage = {3, 5, 7, 11};
inline constexpr std::array<AbilitySet, 4> stageUnlockAbility = {{
    {AbilityType::GuardianTurret, AbilityType::MinigunDrone, AbilityType::RadiationBulletDrone},
    {AbilityType::FlameNova, AbilityType::Icicle, AbilityType::ThunderStorm},
    {AbilityType::Shuriken, AbilityType::RevolveShuriken, AbilityType::BouncingShuriken},
    {AbilityType::Rampage, AbilityType::EscapeSystem, AbilityType::Frenzy},
}};
// The sets that a challenge run may start with.
inline constexpr std::array<AbilitySet, 6> specialModeAbility = {{
    {AbilityType::MultiShot, AbilityType::SideShot, AbilityType::BackShot},
    {AbilityType::Critical, AbilityType::AttackUp, AbilityType::AttackSpeedUp},
    {AbilityType::DoubleShot, AbilityType::PiercingShot, AbilityType::Furry},
    {AbilityType::MinigunDrone, AbilityType::RadiationBulletDrone, AbilityType::GuardianTurret},
    {AbilityType::Shuriken, AbilityType::RevolveShuriken, AbilityType::BouncingShuriken},
    {AbilityType::EscapeSystem, AbilityType::Rampage, AbilityType::Frenzy},
}};
// A run ability, and a tank's special.
inline constexpr std::array<Color, 2> abilityGradeColor = {{{1, 1, 1, 1}, {1, 0.7f, 0, 1}}};

// Waves 6 to 9 of stage 1.
inline constexpr std::array<int, 4> firstStageCubeCount = {5, 6, 6, 7};
// By roulette slot: three counts of gems, three of minutes of income, and the two abilities.
inline constexpr std::array<int, 8> inGameGiftReward = {3, 5, 10, 5, 10, 30, 1, 1};
inline constexpr int inGameGiftStartStage = 4;
inline constexpr int inGameGiftStartWave = 3;
inline constexpr int inGameGiftEndWave = 7;
inline constexpr float interstitialNoAdTime = 180;
inline constexpr float extraGoldModeTime = 30;
inline constexpr int extraWaveHitPenalty = 5;
inline constexpr float extraGoldModeClockTime = 7;
inline constexpr float extraGoldModeClockLifeTime = 5;

inline constexpr PerModeLevel<int> SpecialModeUnlockStage = {5, 10, 15};
inline constexpr int challengeModeGemPlayCost = 30;
inline constexpr int challengeModeAbilityRefreshCost = 30;
inline constexpr char iCloudSaveDataKey[] = "save_data";

// The gears that the next research roll costs after `count` rolls.
constexpr int GetTechnologyRequiredGearCount(int count) {
  return count == 0 ? 1 : std::min(technologyUpgradeMaxCost, technologyUpgradeIncreaseCost * count);
}

// Whether a run of `stage` may offer the ability.
constexpr bool IsAbilityUnlocked(AbilityType ability, int stage) {
  for (std::size_t row = 0; row < abilityUnlockStage.size(); ++row) {
    for (AbilityType unlocked : stageUnlockAbility[row]) {
      if (unlocked == ability) return stage > abilityUnlockStage[row];
    }
  }
  return true;
}

}  // namespace brakkon::Constants
