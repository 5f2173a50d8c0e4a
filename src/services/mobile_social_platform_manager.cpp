/*
 * Passes the game's sign-in, achievements and scores on to the game services. Authenticate starts
 * a time-out next to the sign-in, and the answer also triggers a report of the bosses beaten so
 * far. The order of BossAchievementIds ties a number of beaten bosses to particular achievements,
 * and the achievement screen relies on it too.
 */
#include "services/mobile_social_platform_manager.h"

#include "battle/enemy_manager.h"
#include "platform/online/game_services.h"
#include "platform/storage/settings.h"
#include "services/persistent_service.h"

namespace brakkon {
namespace {

constexpr float kSignInTimeout = 5;
constexpr double kCompletePercent = 100;

}  // namespace

MobileSocialPlatformManager& MobileSocialPlatformManager::Instance() {
  return PersistentService<MobileSocialPlatformManager>("MobileSocialPlatformManager");
}

std::vector<std::string> MobileSocialPlatformManager::BossAchievementIds() {
  const Settings& settings = *Outside().settings;
  return {settings.dashAchievementId,   settings.cubeShooterAchievementId, settings.chaserAchievementId,
          settings.laserAchievementId,  settings.dropTheCubeAchievementId, settings.tinyAchievementId,
          settings.absorbAchievementId, settings.snakeAchievementId};
}

void MobileSocialPlatformManager::InitializeSocialPlatform() {
  Outside().gameServices->Activate({.savedGames = true, .debugLog = true});
}

void MobileSocialPlatformManager::Authenticate(Callback callback) {
  // Kept for the time-out, while the sign-in holds its own copy. A second call replaces it, so a
  // time-out still running from the first would then call the newer one.
  authenticateFailedCallback = callback;
  StartRoutine(TimeoutCheck(kSignInTimeout));
  Outside().gameServices->SignIn([this, callback](bool success) {
    Call(callback, success);
    // The report is skipped while no EnemyManager exists.
    if (EnemyManager::Instance) ReportBeatenBosses();
  });
}

Routine MobileSocialPlatformManager::TimeoutCheck(float seconds) {
  co_await Seconds(seconds);
  // Looks at the state after the wait, so a sign-in that succeeded in time makes no second call.
  if (!IsAuthenticated()) Call(authenticateFailedCallback, false);
}

// Progress made while signed out reaches the service this way.
void MobileSocialPlatformManager::ReportBeatenBosses() {
  const int count = EnemyManager::CheckBossClear();
  const std::vector<std::string> ids = BossAchievementIds();
  // Bosses are beaten in list order, so a count of 3 reports the first three ids. The second bound
  // keeps a larger count inside the list.
  for (int i = 0; i < count && i < std::ssize(ids); ++i) ReportProgress(ids[i]);
}

bool MobileSocialPlatformManager::IsAuthenticated() const { return Outside().gameServices->IsSignedIn(); }

// An achievement is reported as complete or not at all; there are no partial steps.
void MobileSocialPlatformManager::ReportProgress(const std::string& achievementId, Callback callback) {
  Outside().gameServices->ReportProgress(achievementId, kCompletePercent, std::move(callback));
}

void MobileSocialPlatformManager::ReportScore(std::int64_t score, const std::string& leaderboardId, Callback callback) {
  Outside().gameServices->ReportScore(score, leaderboardId, std::move(callback));
}

void MobileSocialPlatformManager::ShowLeaderboardWithId(const std::string& leaderboardId) {
  Outside().gameServices->ShowLeaderboard(leaderboardId);
}

void MobileSocialPlatformManager::ShowAchievementUI() { Outside().gameServices->ShowAchievements(); }

}  // namespace brakkon
