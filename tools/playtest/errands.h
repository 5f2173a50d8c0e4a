#pragma once

#include "support/player.h"

namespace brakkon {

// What a player does in the lobby between two runs. Each errand starts and ends at the bare lobby, and does nothing
// when there is nothing to gain.
class Errands {
 public:
  Errands(HeadlessGame& headlessGame, Player& shopper) : game(headlessGame), player(shopper) {}

  // Leaves until the same time tomorrow, and takes the offline earnings and the free gems on coming back.
  void ComeBackTomorrow(double secondsPlayed);
  void TakeFreeGems();
  // Chests, research, tanks, escorts, upgrades and the boost, in the order in which one pays for the next.
  void RunAll();
  // False when that level is locked, or cleared for today.
  bool StartChallenge(ModeLevel level);

 private:
  void OpenChests();
  void Research();
  void BuySecondEscortSlot();
  void ChooseTanks();
  void ChooseEscort(int slot, TankType tank);
  // The showroom is open and shows the tank of that index.
  void TakeFromShowroom(int shown, TankType tank);
  void BuyUpgrades();
  void TakeBoost();

  HeadlessGame& game;
  Player& player;
};

}  // namespace brakkon
