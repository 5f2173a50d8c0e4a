#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "data/localization_parsing_manager.h"
#include "platform/ui/queries.h"
#include "support/player.h"
#include "support/records.h"

namespace brakkon {

// A test that goes through the real game's screens by touch.
class VisitTest : public testing::Test {
 protected:
  static UserData& Record() { return *UserData::Instance; }
  static bool Shows(std::string_view key) { return std::ranges::count(VisibleTexts(), Localized(key)) > 0; }

  // Ends any game that is running.
  void Launch(const HeadlessOptions& options) {
    game.reset();
    player.emplace(game.emplace(options));
  }

  // Starts in the lobby of a returning player.
  void Enter(const UserData& record, const HeadlessOptions& options = {}) {
    game.reset();
    Launch(Saved(record, options));
    player->GoToLobby();
  }

  void Tap(const std::vector<std::string>& buttons) {
    for (const std::string& button : buttons) player->Tap(button);
  }

  // Only what was saved is left when the lobby is back.
  void Crash() {
    game->Restart(HeadlessGame::Ending::Kill);
    player->GoToLobby();
  }

  std::optional<HeadlessGame> game;
  std::optional<Player> player;
};

}  // namespace brakkon
