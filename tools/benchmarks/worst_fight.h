#pragma once

#include "support/player.h"
#include "support/records.h"

namespace brakkon {

// A fight heavier than any that the game deals: the BattleShip and two escorts with every ability drive and fire
// without pause, and each cube that dies is replaced at once.
class WorstFight {
 public:
  static constexpr int kCubes = 150;

  static UserData Record();

  // Starts the run of a game that was launched with that record.
  WorstFight(HeadlessGame& game, Player& player, int cubes = kCubes);

  void Play(double seconds);

 private:
  void Replenish();

  Player& player_;
  size_t cubes_;
  RandomStream random_{1};
};

}  // namespace brakkon
