/*
 * Runs the same cloud save requests against the desktop, Android and iPhone services and checks
 * what the callbacks say and which flags are left. CloudGame turns a request into a string: it
 * sends the request, steps the game, and returns the words its callbacks appended. Comparing with
 * a single word therefore also proves that exactly one callback ran, once. Scripts swapped between
 * requests make single stages such as sign-in, open, read or commit fail.
 */
#include "services/platform_cloud_save.h"

#include <gtest/gtest.h>

#include "data/utility.h"
#include "services/mobile_social_platform_manager.h"
#include "support/headless_game.h"
#include "support/memory_files.h"

namespace brakkon {
namespace {

PlatformCloudSave& Cloud() { return PlatformCloudSave::Instance(); }

// Makes one request at a time and gives what its callbacks said; a callback that runs twice says it twice.
class CloudGame : public HeadlessGame {
 public:
  explicit CloudGame(PlatformKind kind)
      : HeadlessGame({.platform = kind, .clock = Seoul(), .onLaunch = [] {
                        MobileSocialPlatformManager::Instance().InitializeSocialPlatform();
                      }}) {}

  void SignIn() {
    MobileSocialPlatformManager::Instance().Authenticate({});
    Step();
  }
  std::string Probe() {
    Cloud().GetIsGameData("save_data", Say("found"), Say("failed"));
    return Outcome();
  }
  std::string Save(std::string_view payload, bool autoLogin = true) {
    Cloud().SaveToCloud("save_data", ToBytes(payload), autoLogin, Say("saved"), Say("failed"));
    return Outcome();
  }
  std::string Load(bool autoLogin = true) {
    // Success appends the loaded text itself, so the result is either the payload or "failed".
    Cloud().LoadFromCloud(
        "save_data", autoLogin, [this](const Bytes& bytes) { said_ += AsText(bytes); }, Say("failed"));
    return Outcome();
  }

 private:
  static FakeClock Seoul() {
    FakeClock seoul;
    // Nine hours ahead of UTC, so a time shown without the offset would differ visibly.
    seoul.utcOffsetSeconds = 9 * DateTime::kSecondsPerHour;
    return seoul;
  }
  // Keeps the bare pointer and `this`, so pass string literals and keep the game in place until
  // the callback has run.
  Action Say(const char* word) {
    return [this, word] { said_ += word; };
  }
  // Empties the record for the next request. An empty result means that no callback ran in these
  // steps.
  std::string Outcome() {
    Step(5);
    return std::exchange(said_, {});
  }

  std::string said_;
};

TEST(PlatformCloudSave, SavesProbesAndLoadsOnEveryPlatform) {
  for (const PlatformKind kind : {PlatformKind::Desktop, PlatformKind::Android, PlatformKind::IPhone}) {
    SCOPED_TRACE(static_cast<int>(kind));
    CloudGame game(kind);
    game.SignIn();
    EXPECT_EQ(game.Probe(), "failed");
    // An empty cloud also answers "failed"; this flag sets it apart from a probe that could not be
    // completed.
    EXPECT_TRUE(Cloud().isKnownEmpty);
    EXPECT_EQ(game.Load(), "failed");
    EXPECT_EQ(game.Save("record"), "saved");
    EXPECT_TRUE(Cloud().isExistSaveData && !Cloud().isKnownEmpty);

    game.Restart(HeadlessGame::Ending::Kill, 1000);
    EXPECT_EQ(game.Load(), "record");
    // Loading does not set the flag, even when it succeeds; the probe below does.
    EXPECT_FALSE(Cloud().isExistSaveData);
    EXPECT_EQ(game.Probe(), "found");
    EXPECT_TRUE(Cloud().isExistSaveData);
    // The clock stands at noon UTC, which is 21:00 in the game's time zone.
    EXPECT_EQ(Utility::DateTimeToString(Cloud().lastSaveTime), "2026/03/02 21:00:00");
  }
}

TEST(PlatformCloudSave, OpensNothingUnlessSignedIn) {
  CloudGame game(PlatformKind::Android);
  EXPECT_EQ(game.Save("record", /*autoLogin=*/false), "failed");
  EXPECT_EQ(game.Load(/*autoLogin=*/false), "failed");
  EXPECT_EQ(game.GetGameServices().signInCount, 0);

  // The save after research is never asked for, so it signs nobody in.
  Cloud().SaveSilently("save_data", ToBytes("record"), [](const Bytes&) { return true; });
  game.Step(5);
  // Neither count can be negative, so a sum of zero means that both are zero.
  EXPECT_EQ(game.GetGameServices().signInCount + game.GetGameServices().openCount, 0);

  game.scripts.signIn = kRefused;
  EXPECT_EQ(game.Save("record"), "failed");
  EXPECT_EQ(game.Load(), "failed");
  EXPECT_EQ(game.GetGameServices().openCount, 0);
}

TEST(PlatformCloudSave, EachFailureIsReportedOnceAndLeavesTheSnapshot) {
  CloudGame game(PlatformKind::Android);
  // No SignIn comes first: with autoLogin on, the save signs in by itself.
  ASSERT_EQ(game.Save("old"), "saved");
  const DateTime saveTime = Cloud().lastSaveTime;

  // Assigning the whole struct puts the other scripts back to their defaults, so only opening is
  // refused here.
  game.scripts = {.openSavedGame = kRefused};
  EXPECT_EQ(game.Save("new"), "failed");
  EXPECT_EQ(game.Load(), "failed");
  EXPECT_EQ(game.Probe(), "failed");
  // After a failed probe nothing is known, so neither flag may be set.
  EXPECT_FALSE(Cloud().isExistSaveData || Cloud().isKnownEmpty);

  // Opening works again, so these failures come from the later stages, reading and committing.
  game.scripts = {.readSavedGame = kRefused, .commitSavedGame = kRefused};
  EXPECT_EQ(game.Save("new"), "failed");
  EXPECT_EQ(game.Load(), "failed");

  game.scripts = {};
  dynamic_cast<MemoryFiles&>(game.GetFiles()).isReadOnly = true;
  EXPECT_EQ(game.Save("new"), "failed");
  EXPECT_EQ(game.Load(), "old");
  EXPECT_EQ(Cloud().lastSaveTime, saveTime);
}

TEST(PlatformCloudSave, KeyValueTextThatIsNotBase64IsAFailedLoad) {
  CloudGame game(PlatformKind::IPhone);
  // The exclamation mark is outside the Base64 alphabet, so decoding has to fail.
  game.GetGameServices().SaveCloudValue("save_data", "not Base64!");
  EXPECT_EQ(game.Load(), "failed");
}

TEST(PlatformCloudSave, TuesdayMorningWinsAConflictWithMondayEvening) {
  CloudGame game(PlatformKind::Android);
  GameServices& services = game.GetGameServices();
  const auto stored = [&] { return game.GetGameServices().Profile().savedGames.at("save_data").metadata; };
  ASSERT_EQ(game.Save("Monday"), "saved");
  const SavedGameMetadata monday = stored();
  // From 21:00 on Monday to 09:00 on Tuesday, local time. Comparing only the hour of day would
  // wrongly prefer Monday, as 21 is more than 9.
  game.clock.unixSeconds += 12 * DateTime::kSecondsPerHour;
  ASSERT_EQ(game.Save("Tuesday"), "saved");
  const SavedGameMetadata tuesday = stored();

  // Another device, which saw neither write, uploads late.
  services.CommitSavedGame({.name = "save_data"}, monday.playedTime, "", ToBytes("Monday"), {});
  EXPECT_EQ(game.Load(), "Tuesday");
  // Also built on an outdated version, but with an hour more played time than Tuesday's, so this
  // one wins the conflict.
  services.CommitSavedGame(monday, tuesday.playedTime + std::chrono::hours(1), "", ToBytes("Later"), {});
  EXPECT_EQ(game.Load(), "Later");
}

}  // namespace
}  // namespace brakkon
