#include "support/run_moments.h"

#include <stdexcept>

#include "arsenal/tank_controller.h"
#include "battle/enemy_manager.h"
#include "battle/in_game_manager.h"
#include "platform/ui/queries.h"

namespace brakkon {
namespace {

constexpr double kReleaseTime = 3.1;

void RunUntilHudCloses(HeadlessGame& game, const std::function<void()>& push) {
  const auto isClosed = [&] {
    if (!IsCanvasShown(Player::kHud)) return true;
    push();
    return false;
  };
  if (!game.RunUntil(isClosed)) throw std::runtime_error("The wave did not end; " + Player::DescribeScreen());
}

}  // namespace

void EnterWave(HeadlessGame& game, Player& player, int wave) {
  player.WaitFor(Player::kPick);
  if (wave > 0) InGameManager::Instance->WaveIndex = wave - 1;
  player.Pick();
  game.Run(kReleaseTime);
}

void StartAtWave(HeadlessGame& game, Player& player, int wave) {
  player.StartRun();
  EnterWave(game, player, wave);
}

void WinWave(HeadlessGame& game) {
  EnemyManager::Instance->EnemyReset();
  InGameManager::Instance->ProcessWaveFinish();
  RunUntilHudCloses(game, [] {});
}

void WinWaveWithGift(HeadlessGame& game) {
  TankController::Instance->IsInGameGiftGet = true;
  WinWave(game);
}

void LoseTank(HeadlessGame& game) {
  // Again and again, since the tank may be invincible just now.
  RunUntilHudCloses(game, [] { TankController::Instance->AddHp(-100 * TankController::Instance->MaxHp); });
}

}  // namespace brakkon
