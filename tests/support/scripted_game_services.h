#pragma once

#include <vector>

#include "platform/online/device.h"
#include "platform/online/local_game_services.h"
#include "support/service_scripts.h"
#include "support/timeline.h"

namespace brakkon {

// The local game services, with answers delayed or failed as the scripts say. As on a real phone, a sign-in there
// lasts for one launch only, and an iPhone has the key-value store. `Profile` shows what has reached the service.
class ScriptedGameServices : public LocalGameServices {
 public:
  int signInCount = 0;
  int openCount = 0;
  std::vector<std::string> reportedAchievements;  // Accepted or not.
  std::vector<std::string> shownScreens;          // "achievements", or a leaderboard's identifier.

  ScriptedGameServices(const ServiceScripts& scripts, Timeline& timeline, PlatformKind kind, Files& files,
                       const Clock& clock, AnswerQueue& answers, SaveFailures* failures = nullptr);

  void SignIn(Answer answer) override;
  bool IsSignedIn() const override;
  void ReportProgress(const std::string& achievementId, double percent, Answer answer) override;
  void ShowAchievements() override;
  void ShowLeaderboard(const std::string& leaderboardId) override;

  void OpenSavedGame(const std::string& name, MetadataAnswer answer) override;
  void ReadSavedGame(const SavedGameMetadata& opened, DataAnswer answer) override;
  void CommitSavedGame(const SavedGameMetadata& opened, std::chrono::milliseconds playedTime,
                       const std::string& description, const Bytes& data, MetadataAnswer answer) override;

  std::string LoadCloudValue(const std::string& key) const override;
  void SaveCloudValue(const std::string& key, const std::string& value) override;

 private:
  // After the reply's delay, either makes the request or fails its answer.
  template <typename SavedGameAnswer>
  void Follow(Reply reply, SavedGameAnswer answer, std::function<void()> request);

  const ServiceScripts& scripts_;
  Timeline& timeline_;
  PlatformKind kind_;
  Files& files_;
  bool hasSignedIn_ = false;
};

}  // namespace brakkon
