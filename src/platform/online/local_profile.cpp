/*
 * Turns a profile into JSON text and back. Parse is also the test that the local game services
 * give their guarded file for telling whether its text is sound. One bad saved game refuses the
 * whole text, while achievements and scores are taken as they read. Write and Parse have to agree
 * on the field names and on times in milliseconds.
 */
#include "platform/online/local_profile.h"

#include <utility>

#include "platform/storage/base64.h"
#include "platform/storage/json.h"

namespace brakkon {
namespace {

using std::chrono::milliseconds;
using std::chrono::system_clock;

std::optional<LocalProfile::SavedGame> ParseSavedGame(const std::string& name, const Json& object) {
  // A later time would overflow when it is turned into the clock's own ticks, which may be finer
  // than a millisecond.
  constexpr auto kLatestTime = std::chrono::floor<milliseconds>(system_clock::duration::max());
  const milliseconds lastModified(object["lastModified"].Integer());
  std::optional<Bytes> data = DecodeBase64(object["data"].Text());
  // A text with no digits decodes to no bytes, which is a valid game, so the kind is checked too:
  // data that is missing or of another kind is refused.
  if (!object["data"].Is(Json::Kind::Text) || !data) return std::nullopt;
  if (lastModified < milliseconds(0) || lastModified > kLatestTime) return std::nullopt;

  return LocalProfile::SavedGame{{.name = name,
                                  .wasWritten = true,
                                  .playedTime = milliseconds(object["playedTime"].Integer()),
                                  .description = object["description"].Text(),
                                  .lastModified = system_clock::time_point(lastModified)},
                                 std::move(*data)};
}

Json WriteSavedGame(const LocalProfile::SavedGame& game) {
  // Rounds down to whole milliseconds, so 1234.9 is stored as 1234 and a reloaded game may read
  // slightly earlier than it did in memory.
  const auto lastModified = std::chrono::floor<milliseconds>(game.metadata.lastModified.time_since_epoch());
  Json object = Json::Object();
  object.Add("playedTime", Json(game.metadata.playedTime.count()));
  object.Add("description", Json(game.metadata.description));
  object.Add("lastModified", Json(lastModified.count()));
  object.Add("data", Json(EncodeBase64(game.data)));
  return object;
}

}  // namespace

std::optional<LocalProfile> LocalProfile::Parse(const std::string& text) {
  const Json root = Json::Parse(text).value_or(Json());
  // Write adds this object even when there are no games, so its absence means that the text is no
  // profile.
  if (!root["savedGames"].Is(Json::Kind::Object)) return std::nullopt;

  LocalProfile profile;
  profile.isSignedIn = root["isSignedIn"].Integer() == 1;
  for (const Json& id : root["achievements"].Items()) profile.achievements.insert(id.Text());
  for (const auto& [id, score] : root["bestScores"].Members()) profile.bestScores[id] = score.Integer();
  for (const auto& [name, object] : root["savedGames"].Members()) {
    std::optional<SavedGame> game = ParseSavedGame(name, object);
    if (!game) return std::nullopt;
    profile.savedGames[name] = std::move(*game);
  }
  return profile;
}

std::string LocalProfile::Write() const {
  Json ids = Json::Array();
  for (const std::string& id : achievements) ids.Add(Json(id));
  Json scores = Json::Object();
  for (const auto& [id, score] : bestScores) scores.Add(id, Json(score));
  Json games = Json::Object();
  for (const auto& [name, game] : savedGames) games.Add(name, WriteSavedGame(game));

  Json root = Json::Object();
  root.Add("isSignedIn", Json(isSignedIn ? 1 : 0));
  root.Add("achievements", std::move(ids));
  root.Add("bestScores", std::move(scores));
  root.Add("savedGames", std::move(games));
  return root.Write();
}

}  // namespace brakkon
