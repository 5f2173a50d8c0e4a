#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/online/game_services.h"

namespace brakkon {

// Everything that the local game services know of the player, and its form on disk.
struct LocalProfile {
  struct SavedGame {
    SavedGameMetadata metadata;
    Bytes data;
  };

  bool isSignedIn = false;
  std::set<std::string> achievements;
  std::map<std::string, std::int64_t> bestScores;
  std::map<std::string, SavedGame> savedGames;

  static std::optional<LocalProfile> Parse(const std::string& text);
  std::string Write() const;
};

}  // namespace brakkon
