#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/storage/bytes.h"

namespace brakkon {

enum class SavedGameStatus { Success, AuthenticationError, InternalError };

inline const char* ToString(SavedGameStatus status) {
  if (status == SavedGameStatus::Success) return "Success";
  return status == SavedGameStatus::AuthenticationError ? "AuthenticationError" : "InternalError";
}

struct SavedGameMetadata {
  std::string name = {};
  bool wasWritten = false;  // Opening a name that was never written succeeds, and gives an empty saved game.
  std::chrono::milliseconds playedTime = {};
  std::string description = {};
  std::chrono::system_clock::time_point lastModified = {};
};

// The achievements and leaderboard screens, for game services that have none of their own.
class GameServicesScreens {
 public:
  virtual ~GameServicesScreens() = default;

  virtual void ShowAchievements(const std::set<std::string>& unlockedIds) = 0;
  // An achievement has been unlocked: if the achievements screen is open, it shows that at once.
  virtual void UpdateAchievements(const std::set<std::string>& unlockedIds) = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardId, std::optional<std::int64_t> bestScore) = 0;
};

// The player's account: sign-in, achievements, leaderboards and saved games. It answers on the main thread between
// frames, never inside a call. An answer may be left empty.
class GameServices {
 public:
  using Answer = std::function<void(bool success)>;
  using MetadataAnswer = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
  using DataAnswer = std::function<void(SavedGameStatus, const Bytes&)>;

  struct Options {
    bool savedGames = false;
    bool debugLog = false;
  };

  virtual ~GameServices() = default;

  virtual void Activate(Options options) = 0;
  virtual void SignIn(Answer answer) = 0;
  virtual bool IsSignedIn() const = 0;

  virtual void ReportProgress(const std::string& achievementId, double percent, Answer answer) = 0;
  virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;

  // Whoever lends its screens takes them back, with null, before they are destroyed.
  virtual void SetScreens(GameServicesScreens* screens) = 0;

  // Of two versions in conflict, the one with the longest played time is kept.
  virtual void OpenSavedGame(const std::string& name, MetadataAnswer answer) = 0;
  virtual void ReadSavedGame(const SavedGameMetadata& opened, DataAnswer answer) = 0;
  virtual void CommitSavedGame(const SavedGameMetadata& opened, std::chrono::milliseconds playedTime,
                               const std::string& description, const Bytes& data, MetadataAnswer answer) = 0;

  // Tries again to store what a change kept in memory when the disk refused it; where nothing waits, does nothing.
  virtual void Flush() {}
  // True once, when the stored profile could not be read and was set aside.
  virtual bool TakeDamageNotice() { return false; }

  // The key-value cloud store, which only an iPhone has. A missing key reads as the empty text.
  virtual void InitializeCloudValues() {}
  virtual std::string LoadCloudValue(const std::string& /*key*/) const { return {}; }
  virtual void SaveCloudValue(const std::string& /*key*/, const std::string& /*value*/) {}
};

}  // namespace brakkon
