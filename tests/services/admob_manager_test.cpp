/*
 * Drives the ad manager against a scripted ad service on Android and checks which unit is loaded
 * or shown, when, and which callbacks follow. The first call to Manager starts the loading, and
 * the service records each rewarded load with its unit and time. Scripts can be changed in
 * mid-test and affect the loads that start afterwards, so the place where a test changes them
 * matters.
 */
#include "services/admob_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/audio_manager.h"
#include "platform/audio/audio_listener.h"
#include "support/headless_game.h"

namespace brakkon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdmobManagerTest : public testing::Test {
 protected:
  AdmobManagerTest() { NewObject("AudioManager").Add<AudioManager>(); }

  static AdmobManager& Manager() { return AdmobManager::GetSharedInstance(); }
  static bool IsAudioPaused() { return Engine::Get<AudioListener>().IsPaused(); }

  void LoadAds() {
    // The bare call brings the manager to life, and the short run lets its first loads finish.
    Manager();
    game.Run(0.1);
  }
  Action Note(const char* call) {
    return [this, call] { calls.push_back(call); };
  }
  void ShowAd() { Manager().ShowAd(Note("complete"), Note("close"), Note("failed")); }

  // The next rewarded loads go to these units, each that long after the one before it.
  void ExpectRetries(const std::vector<std::pair<std::string, double>>& retries) {
    // A reference to the growing list, so new loads appear in it. One load must already be
    // recorded, because the first delay is measured from the entry before.
    const auto& loads = game.GetAds().rewardedLoads;
    for (const auto& [unit, delay] : retries) {
      const size_t index = loads.size();
      // A failed assertion leaves this helper only; the calling test goes on.
      ASSERT_TRUE(game.RunUntil([&] { return loads.size() > index; }));
      EXPECT_EQ(loads[index].unit, unit);
      EXPECT_NEAR(loads[index].time - loads[index - 1].time, delay, 0.05);
    }
  }

  // Must stay above the two unit names, which are initialised from its settings.
  HeadlessGame game{{.platform = PlatformKind::Android}};
  const std::string mediation = game.settings.amPlacementId;
  const std::string direct = game.settings.placementId;
  std::vector<std::string> calls;
};

TEST_F(AdmobManagerTest, RetriesAlternateWithAGrowingDelayThatAClosedVideoResets) {
  game.scripts.rewardedLoad = kRefused;
  Manager();
  game.Step();
  EXPECT_EQ(game.GetAds().rewardedLoads.at(0).unit, mediation);
  // After an immediate first load the waits are 0.1, 5.1 and 10.1 seconds, each 5 longer than the
  // last. Mediation is tried twice before the units begin to alternate.
  ExpectRetries({{mediation, 0.1}, {direct, 5.1}, {mediation, 10.1}});
  // Lets the load due after 15.1 seconds succeed, so that there is a video to show.
  game.scripts.rewardedLoad = {};
  ExpectRetries({{direct, 15.1}});

  game.Step();
  // Refuses again before the video closes, because the closing starts the next load.
  game.scripts.rewardedLoad = kRefused;
  ShowAd();
  ASSERT_TRUE(game.RunUntil([&] { return !calls.empty(); }));
  EXPECT_EQ(game.GetAds().rewardedLoads.back().unit, mediation);
  // The delays are back to 0, 5 and 10 seconds. Without the reset the next wait would be longer
  // than the 15.1 reached before.
  ExpectRetries({{mediation, 0}, {direct, 5}, {mediation, 10}});
}

TEST_F(AdmobManagerTest, ALoadedVideoShowsAtOnceAndSilencesTheGameUntilJustAfterItCloses) {
  LoadAds();
  ShowAd();
  // No time has run since ShowAd, so the video went up within the call.
  EXPECT_THAT(game.GetAds().shownUnits, ElementsAre(mediation));
  ASSERT_TRUE(game.RunUntil([&] { return !calls.empty(); }));
  EXPECT_THAT(calls, ElementsAre("complete", "close"));
  // The callbacks arrive while the game is still silent; the sound returns within the next 0.15
  // seconds.
  EXPECT_EQ(AudioManager::Instance->bgmVolume, 0);
  EXPECT_TRUE(IsAudioPaused());

  game.Run(0.15);
  EXPECT_EQ(AudioManager::Instance->bgmVolume, 1);
  EXPECT_FALSE(IsAudioPaused());
}

TEST_F(AdmobManagerTest, ASkippedVideoOnlyClosesAndMutedEffectsAreNotPaused) {
  LoadAds();
  AudioManager::Instance->SetSfxMute(true);
  game.scripts.adIsWatchedToTheEnd = false;
  ShowAd();
  // Checked while the video is up: with effects muted, the listener is left alone.
  EXPECT_FALSE(IsAudioPaused());
  game.Run(10);
  EXPECT_THAT(calls, ElementsAre("close"));
}

TEST_F(AdmobManagerTest, WaitsFiftyOnePollsForAVideo) {
  // Longer than the manager waits, so the first request has to fail.
  game.scripts.adsInitializeDelay = 8;
  ShowAd();
  // 51 polls 0.1 seconds apart make 5.1 seconds: nothing at 5.05, a failure by 5.15.
  game.Run(5.05);
  EXPECT_THAT(calls, IsEmpty());
  game.Run(0.1);
  EXPECT_THAT(calls, ElementsAre("failed"));

  // Asked at 5.15 seconds, with the service ready at 8, this request waits under 3 seconds and
  // gets its video.
  ShowAd();
  game.Run(10);
  EXPECT_THAT(calls, ElementsAre("failed", "complete", "close"));
}

TEST_F(AdmobManagerTest, GivesUpOnAVideoByTheRealClockAlsoWhileGameTimeStandsStill) {
  game.scripts.rewardedLoad = kRefused;
  // The limit matches the test above, but a wait counted in game time would never end here.
  Time::SetScale(0);
  ShowAd();
  game.Run(5.05);
  EXPECT_THAT(calls, IsEmpty());
  game.Run(0.1);
  EXPECT_THAT(calls, ElementsAre("failed"));
}

TEST_F(AdmobManagerTest, InterstitialsPreferMediationAndNeverKeepTheCallerWaiting) {
  LoadAds();
  const auto show = [&] {
    const size_t before = calls.size();
    Manager().ShowInterstitial(Note("closed"));
    // The callback must not run inside the call; it comes once, within the two seconds that
    // follow.
    EXPECT_EQ(calls.size(), before);
    game.Run(2);
    EXPECT_EQ(calls.size(), before + 1);
  };
  show();
  // The replacement for the first ad is already loaded, so the second showing still uses
  // mediation. Its own replacement is refused, which leaves the third showing to the other unit.
  game.scripts.interstitialLoad = kRefused;
  show();
  show();
  const Settings& settings = game.settings;
  EXPECT_THAT(game.GetAds().shownUnits,
              ElementsAre(settings.amInterstitialPlacementId, settings.amInterstitialPlacementId,
                          settings.interstitialPlacementId));

  Manager().ShowInterstitial();
  // Both units are now empty, so the callback runs inside the call and the caller can go on at
  // once.
  Manager().ShowInterstitial(Note("none loaded"));
  EXPECT_EQ(calls.back(), "none loaded");
  EXPECT_FALSE(IsAudioPaused());
}

}  // namespace
}  // namespace brakkon
