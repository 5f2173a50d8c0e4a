/*
 * Brings a running game to chosen moments by setting the wave, striking the tank or finishing the
 * wave, and then running frames until the expected screen change. A wait that fails throws, with a
 * description of the screen.
 */
#include "support/run_moments.h"

#include <stdexcept>

#include "platform/ui/queries.h"

namespace brakkon {
namespace {

constexpr double kReleaseTime = 3.1;

void Require(bool happened, const std::string& complaint) {
  if (!happened) throw std::runtime_error(complaint + "; " + Player::DescribeScreen());
}

void RunUntilHudCloses(HeadlessGame& game) {
  Require(game.RunUntil([] { return !IsCanvasShown(Player::kHud); }), "The wave did not end");
}

}  // namespace

void StartAtPick(Player& player, int wave) {
  player.StartRun();
  Require(player.PlayUntil([] { return Player::IsOn(Player::kPick); }), "No pick opened");
  // The index is one less than the wave that the pick leads into: for wave 5 it is 4.
  Driver().WaveIndex = wave - 1;
}

void EnterWave(HeadlessGame& game, Player& player, int wave) {
  player.WaitFor(Player::kPick);
  // With the default of 0 the index stays as it is, which `StartAtWave` relies on after
  // `StartAtPick` has set it.
  if (wave > 0) Driver().WaveIndex = wave - 1;
  player.Pick();
  game.Run(kReleaseTime);
}

void StartAtWave(HeadlessGame& game, Player& player, int wave) {
  StartAtPick(player, wave);
  EnterWave(game, player);
}

void DestroyTank(HeadlessGame& game) {
  // Again and again, since the tank may be invincible just now.
  const auto strike = [] {
    // A hundred times the full health, so that one strike that counts is enough.
    Tank().AddHp(-100 * Tank().MaxHp);
    return Tank().IsDie;
  };
  Require(game.RunUntil(strike), "The tank survived");
}

void WinWave(HeadlessGame& game) {
  EnemyManager::Instance->EnemyReset();
  Driver().ProcessWaveFinish();
  RunUntilHudCloses(game);
}

void WinWaveWithGift(HeadlessGame& game) {
  // Set before `WinWave`, so that it already holds when `ProcessWaveFinish` runs.
  Tank().IsInGameGiftGet = true;
  WinWave(game);
}

void LoseTank(HeadlessGame& game) {
  DestroyTank(game);
  RunUntilHudCloses(game);
}

}  // namespace brakkon
