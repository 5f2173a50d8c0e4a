#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "arsenal/tank_controller.h"
#include "battle/in_game_manager.h"
#include "platform/ui/queries.h"
#include "support/records.h"
#include "support/run_moments.h"

namespace brakkon {

// The real game, from the lobby of a returning player.
class RunScreensTest : public testing::Test {
 protected:
  static HeadlessOptions Android() { return {.platform = PlatformKind::Android}; }

  void Launch(const UserData& record, HeadlessOptions options = {}) {
    player.reset();
    game.reset();
    game.emplace(Saved(record, options));
    player.emplace(*game).GoToLobby();
  }

  void LaunchAtWave(int wave, const UserData& record, HeadlessOptions options = {}) {
    Launch(record, std::move(options));
    StartAtWave(*game, *player, wave);
  }

  static TankController& Tank() { return *TankController::Instance; }
  static InGameManager& Driver() { return *InGameManager::Instance; }
  static UserData& Record() { return *UserData::Instance; }
  static double Gold() { return ToDouble(Record().unlimitGold); }

  int Logged(const std::string& event) const { return std::ranges::count(game->analytics.events, event); }
  // Long enough for a scripted ad to play, or for the wait for one to be given up.
  void SitThroughAd() { game->Run(game->scripts.rewardedLoad.succeeds ? game->scripts.adLength + 0.5 : 6); }

  std::optional<HeadlessGame> game;
  std::optional<Player> player;
};

}  // namespace brakkon
