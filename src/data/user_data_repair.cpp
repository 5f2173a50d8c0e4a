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

// The exponent is capped again once the mantissa is below 1000, so that the next launch finds nothing to repair.
UnlimitInt SoundGold(UnlimitInt gold) {
  if (!std::isfinite(gold.number) || gold.number < 0) return UnlimitInt::Zero;
  UnlimitInt sound(gold.number, std::clamp(gold.shortScaleIndex, 0, kMaxGoldExponent));
  sound.shortScaleIndex = std::min(sound.shortScaleIndex, kMaxGoldExponent);
  return sound;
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
