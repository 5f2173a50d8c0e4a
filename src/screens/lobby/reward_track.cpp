/*
 * Works out which chests of a reward row are open, from a count and the marks of the current
 * cycle. The factories bind a track to the saved flags and cycle index by reference, so Take
 * writes straight into the record.
 */
#include "screens/lobby/reward_track.h"

#include "data/constants.h"
#include "platform/core/math.h"

namespace brakkon {

RewardTrack RewardTrack::AdViews() {
  UserData& record = *UserData::Instance;
  Marks marks;
  std::copy_n(Constants::requiredAdViewForReward.begin(), marks.size(), marks.begin());
  return {record.GetCurrentCycleAdViewCount(), marks, record.isAdViewRewardGet, record.adCycleIndex};
}

RewardTrack RewardTrack::Stages() {
  UserData& record = *UserData::Instance;
  return EveryNth(5, record.currentStage - 1, record.isStageRewardGet, record.stageRewardCycleIndex);
}

RewardTrack RewardTrack::Challenges() {
  UserData& record = *UserData::Instance;
  return EveryNth(3, record.specialModeClearCount, record.isSpecialModeRewardGet, record.specialModeRewardCycleIndex);
}

RewardTrack RewardTrack::EveryNth(int step, int count, UserData::ChestFlags& taken, int& cycle) {
  Marks marks;
  // In cycle 1 with a step of 5 the marks run 25, 30, 35, 40, 45, 50.
  for (int i = 0; i <= kChestCount; ++i) marks[i] = (cycle * kChestCount + i) * step;
  return {count, marks, taken, cycle};
}

int RewardTrack::ReachedChests() const {
  return static_cast<int>(std::count_if(marks.begin() + 1, marks.end(), [this](int mark) { return count >= mark; }));
}

float RewardTrack::Progress() const {
  const int step = ReachedChests();
  // With all chests reached there is no next mark, and marks[step + 1] would lie past the end.
  if (step == kChestCount) return 1;
  return Clamp01(static_cast<float>(count - marks[step]) / static_cast<float>(marks[step + 1] - marks[step]));
}

bool RewardTrack::HasChestToTake() const {
  return !std::all_of(taken.begin(), taken.begin() + ReachedChests(), std::identity());
}

bool RewardTrack::Take(int chest) {
  taken[chest] = true;
  // The marks stay those of the old cycle, so a new track must be built to show the next one.
  if (ReachedChests() < kChestCount || HasChestToTake()) return false;
  taken = {};
  ++cycle;
  return true;
}

}  // namespace brakkon
