#include <algorithm>
#include <cmath>

#include "data/constants.h"
#include "data/user_data.h"

namespace brakkon {
namespace {

// Far beyond what play reaches, yet low enough that the formulas, which take a step for every stage or level, stay
// quick and that sums and products of the counters fit an int.
constexpr int kMaxStage = 10'000;
constexpr int kMaxUpgradeLevel = 100'000;
constexpr int kMaxTalentLevel = 100;
constexpr int kMaxCounter = 10'000'000;
constexpr int kMaxGears = 1'000'000'000;
constexpr int kMaxGoldExponent = 100;
constexpr float kMaxBoostSeconds = 365.0f * DateTime::kSecondsPerDay;

void GrantStageUnlocks(UserData& record) {
  if (!record.isFirstSlotUnlock) {
    record.isFirstSlotUnlock = record.currentStage > Constants::firstSubTankSlotStage;
    record.firstSubTankIndex = UserData::kNoSubTank;
    record.isSecondSlotUnlock = false;
  }
  if (!record.isSecondSlotUnlock) record.secondSubTankIndex = UserData::kNoSubTank;
  for (TankType tank : Constants::stageUnlockTank) {
    if (record.currentStage > Constants::tankUnlockCost[tank]) record.isTankUnlocked[tank] = true;
  }
}

void RepairTanks(UserData& record) {
  const auto isTank = [](int index) { return index >= 0 && index < kTankCount; };
  record.isTankUnlocked[TankType::Destroyer] = true;
  if (!isTank(record.selectedTankIndex)) record.selectedTankIndex = ToIndex(TankType::Destroyer);
  for (int* slot : {&record.firstSubTankIndex, &record.secondSubTankIndex}) {
    if (!isTank(*slot)) *slot = UserData::kNoSubTank;
  }
}

// Gold beyond the largest amount that a record holds is kept at that amount rather than cut, and the result is in
// the form that the next repair leaves as it is.
UnlimitInt SoundGold(UnlimitInt gold) {
  if (!std::isfinite(gold.number) || gold.number < 0) return UnlimitInt::Zero;
  const UnlimitInt largest(std::nextafter(1000.0f, 0.0f), kMaxGoldExponent);
  if (gold.shortScaleIndex > kMaxGoldExponent) return largest;
  const UnlimitInt sound(gold.number, gold.shortScaleIndex);
  return sound.shortScaleIndex > kMaxGoldExponent ? largest : sound;
}

void RepairNumbers(UserData& record) {
  record.unlimitGold = SoundGold(record.unlimitGold);
  record.currentStage = std::clamp(record.currentStage, 1, kMaxStage);
  record.firstGameOverStageIndex = std::clamp(record.firstGameOverStageIndex, 0, kMaxStage);
  for (int& level : record.upgradeLevel) level = std::clamp(level, 1, kMaxUpgradeLevel);
  for (int& level : record.talentLevelList) level = std::clamp(level, 0, kMaxTalentLevel);
  record.gem = std::max(record.gem, 0);
  record.gear = std::clamp(record.gear, 0, kMaxGears);
  for (int* counter : {&record.adViewCount, &record.adCycleIndex, &record.specialModeClearCount,
                       &record.stageRewardCycleIndex, &record.specialModeRewardCycleIndex, &record.rouletteCount}) {
    *counter = std::clamp(*counter, 0, kMaxCounter);
  }
  for (float* seconds : {&record.remainDoubleTime, &record.remainTripleTime}) {
    *seconds = std::isfinite(*seconds) ? std::clamp(*seconds, 0.0f, kMaxBoostSeconds) : 0;
  }
}

}  // namespace

void UserData::Repair() {
  GrantStageUnlocks(*this);
  RepairTanks(*this);
  RepairNumbers(*this);
}

}  // namespace brakkon
