/*
 * Serves the player's account from one profile held in memory and written whole to a guarded file.
 * Reports and commits alter a copy of it, then hand that over: reports go through ChangeAndSave,
 * which keeps the change even when the disk refuses it, and saved games through ChangeIfSaved,
 * which takes it back. Both rest on SaveProfile, whose isUnsaved_ mark tells Flush whether to
 * write again. Outcomes leave through the answer queue rather than by a direct call.
 */
#include "platform/online/local_game_services.h"

#include <algorithm>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/online/answer_queue.h"

namespace brakkon {

// The profile is parsed from the file's content, so file_ has to stay declared before profile_. No
// content gives a default profile, signed out and without any progress.
LocalGameServices::LocalGameServices(Files& files, const Clock& clock, AnswerQueue& answers, SaveFailures* failures)
    : clock_(clock),
      answers_(answers),
      file_(
          files, "game_services.json", [](const std::string& text) { return LocalProfile::Parse(text).has_value(); },
          failures),
      profile_(LocalProfile::Parse(file_.Content().value_or("")).value_or(LocalProfile())),
      isDamageUntold_(file_.WasDamaged()) {}

void LocalGameServices::SignIn(Answer answer) {
  profile_.isSignedIn = true;
  SaveProfile();
  if (options_.debugLog) Log("Game services: signed in to the local profile");
  answers_.Reply(std::move(answer), true);
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent, Answer answer) {
  // Ids are only added below, so a larger set means a new unlock; reporting a known id again
  // leaves the screen alone.
  const std::size_t wasUnlocked = profile_.achievements.size();
  LocalProfile changed = profile_;
  if (percent >= 100) changed.achievements.insert(achievementId);
  answers_.Reply(std::move(answer), IsSignedIn() && ChangeAndSave(std::move(changed)));
  // A sign-in reports the bosses beaten while signed out just after its answer, which may have opened the screen.
  if (screens_ && profile_.achievements.size() > wasUnlocked) screens_->UpdateAchievements(profile_.achievements);
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer) {
  LocalProfile changed = profile_;
  // A first score is stored as it is, so even a negative one counts; after that, 700 against a
  // best of 900 leaves 900.
  std::int64_t& best = changed.bestScores.try_emplace(leaderboardId, score).first->second;
  best = std::max(best, score);
  answers_.Reply(std::move(answer), IsSignedIn() && ChangeAndSave(std::move(changed)));
}

void LocalGameServices::ShowAchievements() {
  if (screens_) screens_->ShowAchievements(profile_.achievements);
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboardId) {
  if (!screens_) return;
  const auto best = profile_.bestScores.find(leaderboardId);
  screens_->ShowLeaderboard(leaderboardId,
                            best == profile_.bestScores.end() ? std::nullopt : std::optional(best->second));
}

void LocalGameServices::OpenSavedGame(const std::string& name, MetadataAnswer answer) {
  const SavedGameStatus status = SavedGameAccess();
  answers_.Reply(std::move(answer), status,
                 status == SavedGameStatus::Success ? FindSavedGame(name).metadata : SavedGameMetadata());
}

void LocalGameServices::ReadSavedGame(const SavedGameMetadata& opened, DataAnswer answer) {
  const SavedGameStatus status = SavedGameAccess();
  answers_.Reply(std::move(answer), status,
                 status == SavedGameStatus::Success ? FindSavedGame(opened.name).data : Bytes());
}

void LocalGameServices::CommitSavedGame(const SavedGameMetadata& opened, std::chrono::milliseconds playedTime,
                                        const std::string& description, const Bytes& data, MetadataAnswer answer) {
  const SavedGameMetadata stored = FindSavedGame(opened.name).metadata;
  // Another commit since the caller opened the game shows as a different time or played time. A
  // name never written compares equal to its own empty metadata, so its first commit is no
  // conflict.
  const bool isConflict = stored.lastModified != opened.lastModified || stored.playedTime != opened.playedTime;

  LocalProfile changed = profile_;
  // With 30 minutes stored by another commit, one of 20 is dropped and one of 30 wins. The dropped
  // one can still answer Success, with the metadata of the game that was kept.
  if (!isConflict || playedTime >= stored.playedTime) {
    changed.savedGames[opened.name] = {{.name = opened.name,
                                        .wasWritten = true,
                                        .playedTime = playedTime,
                                        .description = description,
                                        .lastModified = clock_.Now()},
                                       data};
  }
  SavedGameStatus status = SavedGameAccess();
  if (status == SavedGameStatus::Success && !ChangeIfSaved(std::move(changed))) status = SavedGameStatus::InternalError;
  answers_.Reply(std::move(answer), status, FindSavedGame(opened.name).metadata);
}

bool LocalGameServices::ChangeAndSave(LocalProfile changed) {
  profile_ = std::move(changed);
  return SaveProfile();
}

bool LocalGameServices::ChangeIfSaved(LocalProfile changed) {
  // SaveProfile writes profile_, so the change has to be in place before it is known to last.
  LocalProfile previous = std::exchange(profile_, std::move(changed));
  if (SaveProfile()) return true;
  // The file may hold either now; the next flush makes it what is held here.
  profile_ = std::move(previous);
  return false;
}

bool LocalGameServices::SaveProfile() {
  isUnsaved_ = !file_.Save(profile_.Write());
  return !isUnsaved_;
}

void LocalGameServices::Flush() {
  if (isUnsaved_) SaveProfile();
}

SavedGameStatus LocalGameServices::SavedGameAccess() const {
  // The option is tested first: with saved games off the answer is InternalError even for a player
  // who is signed out.
  if (!options_.savedGames) return SavedGameStatus::InternalError;
  return IsSignedIn() ? SavedGameStatus::Success : SavedGameStatus::AuthenticationError;
}

LocalProfile::SavedGame LocalGameServices::FindSavedGame(const std::string& name) const {
  const auto found = profile_.savedGames.find(name);
  return found == profile_.savedGames.end() ? LocalProfile::SavedGame{{.name = name}, {}} : found->second;
}

}  // namespace brakkon
