#pragma once

#include <utility>

#include "platform/online/game_services.h"
#include "platform/online/local_profile.h"
#include "platform/storage/guarded_file.h"

namespace brakkon {

class AnswerQueue;
class Clock;

// Game services without a server: one profile in the player's folder. Signing in always succeeds and is remembered.
class LocalGameServices : public GameServices {
 public:
  // Each save of the profile is noted in `failures`, if given.
  LocalGameServices(Files& files, const Clock& clock, AnswerQueue& answers, SaveFailures* failures = nullptr);

  void Activate(Options options) override { options_ = options; }
  void SignIn(Answer answer) override;
  bool IsSignedIn() const override { return profile_.isSignedIn; }

  void ReportProgress(const std::string& achievementId, double percent, Answer answer) override;
  void ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer) override;
  void ShowAchievements() override;
  void ShowLeaderboard(const std::string& leaderboardId) override;
  void SetScreens(GameServicesScreens* screens) override { screens_ = screens; }

  void OpenSavedGame(const std::string& name, MetadataAnswer answer) override;
  void ReadSavedGame(const SavedGameMetadata& opened, DataAnswer answer) override;
  void CommitSavedGame(const SavedGameMetadata& opened, std::chrono::milliseconds playedTime,
                       const std::string& description, const Bytes& data, MetadataAnswer answer) override;

  void Flush() override;
  bool TakeDamageNotice() override { return std::exchange(isDamageUntold_, false); }

  const LocalProfile& Profile() const { return profile_; }

 private:
  // The change holds whatever becomes of its save; one that fails is made again by a later flush. False while the
  // change is not on disk.
  bool ChangeAndSave(LocalProfile changed);
  // The change holds only if it reaches the disk; else the profile stays as it was.
  bool ChangeIfSaved(LocalProfile changed);
  bool SaveProfile();
  SavedGameStatus SavedGameAccess() const;
  LocalProfile::SavedGame FindSavedGame(const std::string& name) const;

  const Clock& clock_;
  AnswerQueue& answers_;
  GuardedFile file_;
  LocalProfile profile_;
  // A save of the profile failed, and nothing has saved it since.
  bool isUnsaved_ = false;
  bool isDamageUntold_ = false;
  Options options_;
  GameServicesScreens* screens_ = nullptr;
};

}  // namespace brakkon
