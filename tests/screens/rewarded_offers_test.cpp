/*
 * Checks that the rewarded offers report whether a video was watched. Each case brings a new game
 * to its offer, taps the button, lets a possible ad run out and then counts log entries; it does
 * so on Desktop, where the reward needs no video, and on Android.
 */
#include <functional>
#include <string>

#include "data/date_time.h"
#include "screens/run/run_screens_fixture.h"

namespace brakkon {
namespace {

using RewardedOfferTest = RunScreensTest;

// Where there is no ad service the reward comes at once, and no video is logged as watched.
TEST_F(RewardedOfferTest, OnlyAWatchedVideoIsLoggedAsShown) {
  struct Case {
    std::string event;
    std::function<void(const HeadlessOptions&)> reach;
    std::string button;
    // Runs after the ad and before the log is read; empty for the cases that need nothing more.
    std::function<void()> afterwards = {};
  };
  const auto lose = [this](const HeadlessOptions& options) {
    LaunchAtWave(3, RecordAt(5), options);
    LoseTank(*game);
  };
  // From stage 4 on, the extra gold wave follows the boss.
  const auto win = [this](int stage) {
    // Takes a copy of stage, because the returned function outlives this call.
    return [this, stage](const HeadlessOptions& options) {
      LaunchAtWave(InGameManager::kBossWave, RecordAt(stage, 50), options);
      WinWave(*game);
      player->PlayToResult();
    };
  };
  const std::vector<Case> cases = {
      {"special_skill",
       [&](const HeadlessOptions& options) {
         lose(options);
         player->StartRun();
       },
       "SpecialAbilityUIController/adButton"},
      {"gameover_double", lose, "goldBonusX5_Button"},
      {"clear_double", win(1), "goldBonusX5_Button"},
      {"clear_x10", win(4), "goldBonusX10_Button"},
      {"offline_double",
       [this](const HeadlessOptions& options) {
         Enter(RecordAt(9), options);
         game->StayAway(3600);
       },
       "OfflineGoldUIController/adButton"},
      {"free_levelup",
       [this](const HeadlessOptions& options) {
         UserData record = RecordAt(1);
         record.upgradeLevel[UpgradeType::Hp] = 30;
         Enter(record, options);
         // Set after Enter, on the running game; the run and the return that follow bring the
         // lobby up again with the free upgrade due.
         UserData::SetFreeUpgradeTime(DateTime::Now().AddMinutes(-1));
         player->StartRun();
         player->GoToLobby();
       },
       "upgradeButton0", [this] { player->StartRun(); }},
  };
  for (const Case& test : cases) {
    for (const PlatformKind platform : {PlatformKind::Desktop, PlatformKind::Android}) {
      SCOPED_TRACE(test.event + (platform == PlatformKind::Android ? " with ads" : " without ads"));
      test.reach({.platform = platform});
      player->Tap(test.button);
      SitThroughAd();
      if (test.afterwards) test.afterwards();
      const bool isWatched = platform == PlatformKind::Android;
      EXPECT_EQ(Logged(test.event + " is_show=" + (isWatched ? "true" : "false")), 1);
      // After the Desktop pass has logged false, a count of zero on Android also relies on a log
      // that starts empty with each launch.
      EXPECT_EQ(Logged(test.event + " is_show=" + (isWatched ? "false" : "true")), 0);
    }
  }
}

}  // namespace
}  // namespace brakkon
