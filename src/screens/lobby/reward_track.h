#pragma once

#include <array>

#include "data/user_data.h"

namespace brakkon {

// One row of five chests that open as a count rises, and start over with higher marks once all are taken.
// It is a view of the saved record.
class RewardTrack {
 public:
  static constexpr int kChestCount = UserData::kChestCount;

  static RewardTrack AdViews();
  static RewardTrack Stages();
  static RewardTrack Challenges();

  // The count as the screen shows it, and what it must reach for a chest.
  int Count() const { return count; }
  int Threshold(int chest) const { return marks[chest + 1]; }
  int ReachedChests() const;
  // How far the count has come from the last chest reached towards the next, from 0 to 1.
  float Progress() const;
  bool IsTaken(int chest) const { return taken[chest]; }
  bool CanTake(int chest) const { return chest < ReachedChests() && !taken[chest]; }
  bool HasChestToTake() const;

  // True when that was the last one, and the next cycle has begun.
  bool Take(int chest);

 private:
  // The count at which the cycle began, then each chest's.
  using Marks = std::array<int, kChestCount + 1>;

  RewardTrack(int shownCount, const Marks& cycleMarks, UserData::ChestFlags& takenFlags, int& cycleIndex)
      : count(shownCount), marks(cycleMarks), taken(takenFlags), cycle(cycleIndex) {}
  static RewardTrack EveryNth(int step, int count, UserData::ChestFlags& taken, int& cycle);

  int count;
  Marks marks;
  UserData::ChestFlags& taken;
  int& cycle;
};

}  // namespace brakkon
