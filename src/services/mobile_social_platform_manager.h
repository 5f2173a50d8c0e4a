#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace brakkon {

// The game's side of the game services: sign-in with a time-out, the boss achievements and the stage leaderboard.
class MobileSocialPlatformManager : public Component {
 public:
  using Callback = std::function<void(bool success)>;

  static MobileSocialPlatformManager& Instance();

  // In the order in which the stages introduce the bosses.
  static std::vector<std::string> BossAchievementIds();

  void InitializeSocialPlatform();

  // The callback gets the service's answer whenever that comes, and also false after five seconds if the player is
  // not signed in by then. So it may run twice.
  void Authenticate(Callback callback);
  bool IsAuthenticated() const;

  void ReportProgress(const std::string& achievementId, Callback callback = {});
  void ReportScore(std::int64_t score, const std::string& leaderboardId, Callback callback = {});
  void ShowLeaderboardWithId(const std::string& leaderboardId);
  void ShowAchievementUI();

 private:
  Routine TimeoutCheck(float seconds);
  void ReportBeatenBosses();

  Callback authenticateFailedCallback;
};

}  // namespace brakkon
