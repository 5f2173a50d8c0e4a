/*
 * Puts delays and failures in front of the local game services. A call is noted at once where
 * there is a counter or list for it; sign-in and saved-game requests then wait on the timeline and
 * either reach the base class or fail. The platform decides how sign-in is remembered, whether
 * screens open and whether cloud values are kept.
 */
#include "support/scripted_game_services.h"

#include <tuple>

#include "platform/storage/files.h"

namespace brakkon {
namespace {

std::string CloudValueFile(const std::string& key) { return "cloud_value_" + key; }

}  // namespace

ScriptedGameServices::ScriptedGameServices(const ServiceScripts& scripts, Timeline& timeline, PlatformKind kind,
                                           Files& files, const Clock& clock, AnswerQueue& answers,
                                           SaveFailures* failures)
    : LocalGameServices(files, clock, answers, failures),
      scripts_(scripts),
      timeline_(timeline),
      kind_(kind),
      files_(files) {}

void ScriptedGameServices::SignIn(Answer answer) {
  ++signInCount;
  // `succeeds` is copied now, so a change to the scripts during the delay does not alter this
  // answer.
  timeline_.After(scripts_.signIn.delay, [this, answer, succeeds = scripts_.signIn.succeeds] {
    if (succeeds) {
      hasSignedIn_ = true;
      LocalGameServices::SignIn(answer);
    } else if (answer) {
      answer(false);
    }
  });
}

bool ScriptedGameServices::IsSignedIn() const {
  // On a phone the flag starts as false with each new object, whatever the local services have
  // stored.
  return kind_ == PlatformKind::Desktop ? LocalGameServices::IsSignedIn() : hasSignedIn_;
}

void ScriptedGameServices::ReportProgress(const std::string& achievementId, double percent, Answer answer) {
  // Noted before the base class decides, so refused reports are in the list too.
  reportedAchievements.push_back(achievementId);
  LocalGameServices::ReportProgress(achievementId, percent, std::move(answer));
}

void ScriptedGameServices::ShowAchievements() {
  shownScreens.push_back("achievements");
  // On a phone the request is only noted, and no local screen opens.
  if (kind_ == PlatformKind::Desktop) LocalGameServices::ShowAchievements();
}

void ScriptedGameServices::ShowLeaderboard(const std::string& leaderboardId) {
  shownScreens.push_back(leaderboardId);
  if (kind_ == PlatformKind::Desktop) LocalGameServices::ShowLeaderboard(leaderboardId);
}

// Everything is captured by value, since the action runs after the caller's arguments are gone. A
// refused request never reaches the base class: its answer, if there is one, gets InternalError
// with empty data.
template <typename SavedGameAnswer>
void ScriptedGameServices::Follow(Reply reply, SavedGameAnswer answer, std::function<void()> request) {
  timeline_.After(reply.delay, [=] {
    if (reply.succeeds) {
      request();
    } else if (answer) {
      answer(SavedGameStatus::InternalError, {});
    }
  });
}

void ScriptedGameServices::OpenSavedGame(const std::string& name, MetadataAnswer answer) {
  ++openCount;
  // `name` is a reference, but `[=, this]` copies the string itself, so it outlives the delay. The
  // read and the commit below depend on the same.
  Follow(scripts_.openSavedGame, answer, [=, this] { LocalGameServices::OpenSavedGame(name, answer); });
}

void ScriptedGameServices::ReadSavedGame(const SavedGameMetadata& opened, DataAnswer answer) {
  Follow(scripts_.readSavedGame, answer, [=, this] { LocalGameServices::ReadSavedGame(opened, answer); });
}

void ScriptedGameServices::CommitSavedGame(const SavedGameMetadata& opened, std::chrono::milliseconds playedTime,
                                           const std::string& description, const Bytes& data, MetadataAnswer answer) {
  // A refused commit writes nothing, since the base class is not called at all.
  Follow(scripts_.commitSavedGame, answer,
         [=, this] { LocalGameServices::CommitSavedGame(opened, playedTime, description, data, answer); });
}

std::string ScriptedGameServices::LoadCloudValue(const std::string& key) const {
  // A key that was never saved reads as an empty string.
  return files_.Read(CloudValueFile(key)).value_or("");
}

// On an iPhone the value goes into the file that `LoadCloudValue` reads for the same key; on other
// platforms nothing is written.
void ScriptedGameServices::SaveCloudValue(const std::string& key, const std::string& value) {
  // The cloud store reports no failure to the game.
  if (kind_ == PlatformKind::IPhone) std::ignore = files_.Write(CloudValueFile(key), value);
}

}  // namespace brakkon
