/*
 * Tests how a run ends: the result screens with their multiplied gold, and the repair offer that
 * comes before a defeat is final. Finish plays to a win or a loss with a fixed amount of earned
 * gold and returns what was paid; Reach stops at the repair offer. Ads are scripted to be refused,
 * skipped or watched, and the tests compare the balance, the log and the state of the run.
 */
#include <string>
#include <utility>

#include "data/constants.h"
#include "run_screens_fixture.h"

namespace brakkon {
namespace {

using testing::Contains;

class ResultTest : public RunScreensTest {
 protected:
  // Ends a boosted run of stage 1 and gives the gold that it has paid.
  double Finish(bool isWon, HeadlessOptions options = {}) {
    UserData record = RecordAt(1);
    // From an empty balance the gold afterwards equals what the run has paid, so Finish can return
    // the total.
    record.unlimitGold = {};
    record.remainTripleTime = 1000;
    LaunchAtWave(isWon ? InGameManager::kBossWave : 3, record, std::move(options));
    // Set after the launch and right before the end, so that the payment does not depend on gold
    // picked up earlier.
    Driver().EarnedGold = UnlimitInt(20);
    (isWon ? WinWave : LoseTank)(*game);
    EXPECT_GT(Gold(), 0);
    return Gold();
  }

  void ExpectLobby() {
    player->WaitFor(Player::kLobby);
    EXPECT_FALSE(Driver().IsRunOn());
  }
};

TEST_F(ResultTest, OnTheDesktopEitherResultShowsItsBoostedGoldAndPaysFiveTimesThatOnce) {
  for (const bool isWon : {true, false}) {
    const double paid = Finish(isWon);
    player->WaitFor(isWon ? Player::kStageClear : Player::kGameOver);
    EXPECT_THAT(VisibleTexts(), Contains(Record().unlimitGold.StrValue()));
    // Found once and tapped twice by position, since the button may be gone after the first tap;
    // the second must not pay again.
    const Vec2 button = FindButton("goldBonusX5_Button")->center;
    game->Tap(button);
    game->Tap(button);
    EXPECT_FALSE(Driver().WaveIndex);
    EXPECT_EQ(Logged(isWon ? "clear_double is_show=false" : "gameover_double is_show=false"), 1);
    game->Restart(HeadlessGame::Ending::Kill);
    player->GoToLobby();
    // If the run paid 60, this is 300: the offer adds four times the payment, and does so once.
    EXPECT_NEAR(Gold(), 5 * paid, paid * 1e-3);
  }
}

TEST_F(ResultTest, OnAPhoneOnlyAWatchedAdPays) {
  HeadlessOptions options = Android();
  options.scripts.rewardedLoad = kRefused;
  const double paid = Finish(true, options);
  player->Tap("goldBonusX5_Button");
  // With the load refused this waits 6 seconds, long enough for the game to give up and show a
  // dialog.
  SitThroughAd();
  ASSERT_TRUE(Player::IsOn(Player::kDialog));
  player->Back();

  game->scripts.rewardedLoad = {};
  game->scripts.adIsWatchedToTheEnd = false;
  player->Tap("goldBonusX5_Button");
  game->Run(6);
  EXPECT_TRUE(Player::IsOn(Player::kStageClear));
  EXPECT_EQ(Gold(), paid);
  EXPECT_EQ(Record().adViewCount, 0);

  game->scripts.adIsWatchedToTheEnd = true;
  player->Tap("goldBonusX5_Button");
  ExpectLobby();
  EXPECT_NEAR(Gold(), 5 * paid, paid * 1e-3);
  EXPECT_EQ(Record().adViewCount, 1);
}

TEST_F(ResultTest, AnAdThatOutlastsItsScreenPaysButLeavesTheNextRunAlone) {
  const double paid = Finish(false, Android());
  player->Tap("goldBonusX5_Button");
  player->Back();
  // A new run is on when the ad ends; the gold still arrives, but leaving the old result must not
  // end that run.
  Driver().StartWave(1, 1, false);
  SitThroughAd();
  EXPECT_NEAR(Gold(), 5 * paid, paid * 1e-3);
  EXPECT_TRUE(Driver().IsRunOn());
  EXPECT_EQ(Logged("gameover_double is_show=false"), 1);
  EXPECT_EQ(Logged("gameover_double is_show=true"), 0);
}

TEST_F(ResultTest, TheBackKeyEndsTheRunDuringTheCountUp) {
  Finish(true);
  game->Run(0.4);
  player->Back();
  ExpectLobby();
  EXPECT_EQ(Logged("clear_double is_show=false"), 1);
}

TEST_F(ResultTest, OnlyTheFirstDefeatIsLogged) {
  Finish(false);
  // A second defeat, at wave 2 instead of 3, so that an entry of its own could be told from the
  // first.
  StartAtWave(*game, *player, 2);
  LoseTank(*game);
  EXPECT_EQ(Logged("first_gameover stage_index=1"), 1);
  EXPECT_EQ(Logged("first_gameover wave_index=3"), 1);
  EXPECT_EQ(Logged("first_gameover wave_index=2"), 0);
}

TEST_F(ResultTest, AfterTheExtraGoldWaveTheOfferIsTenTimes) {
  UserData record = RecordAt(4, 50);
  record.unlimitGold = {};
  LaunchAtWave(InGameManager::kBossWave, record);
  Driver().EarnedGold = UnlimitInt(20);
  WinWave(*game);
  player->PlayToResult();
  const double paid = Gold();
  EXPECT_THAT(VisibleTexts(Player::kStageClear), Contains("STAGE 4 CLEAR!"));
  EXPECT_FALSE(Player::CanTap("goldBonusX5_Button"));
  player->Tap("goldBonusX10_Button");
  EXPECT_NEAR(Gold(), 10 * paid, paid * 1e-3);
  EXPECT_EQ(Logged("clear_x10 is_show=false"), 1);
}

class ReviveTest : public RunScreensTest {
 protected:
  void Reach(int gems, HeadlessOptions options = {}) {
    UserData record = RecordAt(1);
    record.gem = gems;
    LaunchAtWave(6, record, std::move(options));
    LoseTank(*game);
    // Gives the repair offer time to appear after the tank is lost.
    game->Run(0.6);
  }

  void ExpectRevived(const std::string& how) {
    EXPECT_FALSE(Tank().IsDie);
    EXPECT_EQ(Tank().CurrentHp, Tank().MaxHp / 2);
    EXPECT_TRUE(IsCanvasShown(Player::kHud));
    EXPECT_FALSE(IsCanvasShown(Player::kGameOver));
    EXPECT_EQ(Logged("emergency_repair repair_type=" + how), 1);
  }
};

TEST_F(ReviveTest, GemsReviveOnceThereAreEnoughAndOnlyOnceInARun) {
  Reach(Constants::gemRepairCost - 1);
  player->Tap("gemRepairButton");
  player->WaitFor(Player::kDialog);
  player->Back();
  EXPECT_TRUE(Tank().IsDie);

  // Reaches the exact cost while the offer is open, so the tap must read the current balance.
  ++Record().gem;
  player->Tap("gemRepairButton");
  ExpectRevived("gem");
  EXPECT_EQ(Record().gem, 0);
  // The revive is used up, so this defeat shows game over at once.
  LoseTank(*game);
  EXPECT_TRUE(IsCanvasShown(Player::kGameOver));
}

TEST_F(ReviveTest, ASkippedAdLeavesTheOfferOpenAndAWatchedOneRevives) {
  Reach(0, Android());
  game->scripts.adIsWatchedToTheEnd = false;
  player->Tap("repairButton");
  SitThroughAd();
  EXPECT_TRUE(Tank().IsDie);

  game->scripts.adIsWatchedToTheEnd = true;
  player->Tap("repairButton");
  // Stops as soon as the tank is revived, before the fight can alter the half hit points that
  // ExpectRevived compares.
  ASSERT_TRUE(game->RunUntil([] { return !Tank().IsDie; }));
  ExpectRevived("adview");
}

TEST_F(ReviveTest, DecliningWhileTheAdIsPendingIsFinal) {
  Reach(0, Android());
  player->Tap("repairButton");
  player->Back();
  SitThroughAd();
  player->WaitFor(Player::kGameOver);
  EXPECT_TRUE(Tank().IsDie);
  EXPECT_FALSE(IsCanvasShown(Player::kHud));
  EXPECT_EQ(Logged("emergency_repair repair_type=none"), 1);
  EXPECT_EQ(Logged("emergency_repair repair_type=adview"), 0);
}

}  // namespace
}  // namespace brakkon
