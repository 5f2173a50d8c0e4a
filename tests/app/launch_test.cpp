// The real executable, judged by its output, its exit status and the files that it leaves.

#include <gmock/gmock.h>

#include "app/installation.h"
#include "data/user_config.h"
#include "platform/storage/base64.h"
#include "support/fixtures.h"
#include "support/records.h"

namespace brakkon {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// Tests wait for this text as the sign that the start-up checks are passed.
constexpr char kLaunched[] = "Analytics: dorvimble_lanch";

// The fixtures are kept as Base64, the form in which the GameData preference holds a record, so
// they can be stored as they are.
std::string FixtureText(const std::string& name) { return Resources(FixturePath("records")).ReadText(name + ".b64"); }

// The pattern has to match the whole output, so a second line fails the test. `reason` is itself a
// regular expression, and the rest of its line is left open.
void ExpectRefusal(Process game, const std::string& reason) {
  EXPECT_EQ(game.WaitForExit(), EXIT_FAILURE);
  EXPECT_THAT(game.Output(), MatchesRegex("Brakkon cannot run\\. " + reason + "[^\n]*\n"));
}

// Launches the game and quits from the lobby.
void Visit(Installation& installation) {
  Process game = installation.Launch();
  installation.WaitForLobby(game);
  EXPECT_EQ(game.Terminate(), 0) << game.Output();
}

TEST(Executable, SavesEveryReadableRecordRepaired) {
  for (const char* name : {"current", "unknown_members", "nested_members", "early_version"}) {
    SCOPED_TRACE(name);
    Installation installation;
    installation.Store({{"GameData", FixtureText(name)}});
    Process game = installation.Launch();
    // The repaired record is expected on disk by the time this line appears, so the files can be
    // read while the game still runs.
    game.WaitForOutput(kLaunched);

    UserData expected = UserData::ByteArrayToObject(DecodeBase64(FixtureText(name)).value());
    expected.Repair();
    EXPECT_EQ(installation.SavedRecord(), expected);
    // A fixed number from the fixtures, so that the comparison above cannot pass with two records
    // that are both blank.
    EXPECT_EQ(installation.SavedRecord().currentStage, 9);
    // The text must have changed, which shows that the game wrote the record anew and did not just
    // leave it.
    EXPECT_NE(installation.SavedPreferences()["GameData"].Text(), FixtureText(name));
  }
}

TEST(Executable, StartsOnAnUnreadableRecordAndKeepsItsText) {
  for (const std::string& text : {FixtureText("other_class"), std::string("garbage!")}) {
    SCOPED_TRACE(text);
    Installation installation;
    installation.Store({{"GameData", text}});
    installation.StoreOfflineStamp();
    Visit(installation);
    // The old text moves to a file of its own, while a fresh record takes its place in the
    // preferences.
    EXPECT_EQ(installation.ReadPlayerFile("GameData.damaged-1"), text);
    EXPECT_EQ(installation.SavedRecord(), RecordAt(1));
  }
}

TEST(Executable, RefusesInOneLineWithoutADisplayOrOpenGlEs3) {
  Installation installation;
  // With nothing in `environment`, the display variables that Launch removes stay unset.
  ExpectRefusal(installation.Launch({}), "Cannot open a display");
  // The software renderer then offers nothing newer than OpenGL ES 2.
  ExpectRefusal(installation.Launch({"SDL_VIDEODRIVER=offscreen", "MESA_GLES_VERSION_OVERRIDE=2.0"}),
                "Cannot draw with OpenGL ES 3\\.0");
}

TEST(Executable, RefusesInOneLineBesideAnotherCopy) {
  Installation installation;
  Process first = installation.Launch();
  // Settles which copy is the first before the second one starts.
  first.WaitForOutput(kLaunched);
  ExpectRefusal(installation.Launch(), "Another copy of the game is already running");
  EXPECT_EQ(first.Terminate(), 0) << first.Output();
}

TEST(Executable, RefusesInOneLineOnABrokenBalance) {
  // Well-formed XML, 50,000 elements deep around a 7, so only the limit on depth can refuse it.
  std::string nested;
  for (int i = 0; i < 50'000; ++i) nested += "<a>";
  nested += "7";
  for (int i = 0; i < 50'000; ++i) nested += "</a>";
  const struct {
    const char *leaf, *value, *reason;
  } cases[] = {
      {"cube_hp_mod", "0", "ConfigData/brakkon_tank.xml: <cube_healthpoint/cube_hp_mod> holds \"0\", not 1 or more"},
      {"wave_pop_1", "2000000000",
       "ConfigData/brakkon_tank.xml: <stagewave/wave_pop_1> holds \"2000000000\", not within"},
      {"tank_ms", nested.c_str(), "ConfigData/brakkon_tank.xml, line [0-9]+: elements nest more than 8 deep"},
  };
  for (const auto& [leaf, value, reason] : cases) {
    SCOPED_TRACE(leaf);
    Installation installation;
    installation.Rebalance({{leaf, value}});
    ExpectRefusal(installation.Launch(), reason);
  }
}

TEST(Executable, RunsSilentlyWithoutASoundCardAndSaysSoItself) {
  Installation installation;
  Process game = installation.Launch({"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=alsa", "AUDIODEV=none"});
  game.WaitForOutput("There is no sound device");
  game.WaitForOutput(kLaunched);
  EXPECT_EQ(game.Terminate(), 0) << game.Output();
  // "ALSA lib" opens the messages that the sound library prints by itself; the game's own sentence
  // must stand without them.
  EXPECT_THAT(game.Output(), testing::Not(HasSubstr("ALSA lib")));
}

TEST(Executable, PaysAnAbsenceOnce) {
  constexpr int kHoursAway = 2;
  const HeadlessOptions saved = Saved(RecordAt(3));
  Installation installation;
  installation.Store(saved.preferences);
  installation.StoreOfflineStamp();
  // Too short to be paid, and not part of the next absence, which counts from the quit.
  installation.timeServer.now += 4 * DateTime::kSecondsPerMinute;
  Visit(installation);
  EXPECT_EQ(installation.SavedRecord().unlimitGold, UnlimitInt::Zero);

  // The server's clock moves only when the test moves it, so this absence lasts exactly two hours,
  // however slow the launches are.
  installation.timeServer.now += kHoursAway * DateTime::kSecondsPerHour;
  Visit(installation);
  const UnlimitInt paid = installation.SavedRecord().unlimitGold;
  // No time has passed since the last quit, so more gold here would mean that the same absence was
  // paid twice.
  Visit(installation);
  EXPECT_EQ(installation.SavedRecord().unlimitGold, paid);

  // A game inside the test process, on the same saved record, provides the UserConfig that works
  // out the sum due.
  HeadlessGame reference(saved);
  reference.Step();
  const double due = ToDouble(UserConfig::Instance->GetHourGold(kHoursAway, 1));
  EXPECT_NEAR(ToDouble(paid), due, due / 1000);
}

TEST(Executable, PaysNothingAndDoesNotHangWhenNoTimeServerAnswers) {
  Installation installation;
  installation.Store(Saved(RecordAt(3)).preferences);
  installation.StoreOfflineStamp();
  // A whole day would earn gold if the time were known, so a balance of zero means something.
  installation.timeServer.now += DateTime::kSecondsPerDay;
  installation.timeServer.isSilent = true;
  Visit(installation);
  EXPECT_EQ(installation.SavedRecord().unlimitGold, UnlimitInt::Zero);
  // StoreOfflineStamp set this to 1; a visit without an answer must leave it at 0.
  EXPECT_EQ(installation.SavedPreferences()["IsOfflineSaved"].Integer(), 0);
}

}  // namespace
}  // namespace brakkon
