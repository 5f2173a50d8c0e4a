/*
 * Plays whole runs through the arena and a scripted player, and checks when waves start and end,
 * what is paid and which screen follows. Most tests open a run at a chosen stage and wave, win or
 * lose it, wait for a screen, then compare saved gold with what the driver says was earned. Game
 * time moves only when a test runs the game, so short runs on both sides of a moment pin down its
 * delay. The later tests cover the extra gold wave, the gift box and the pay for time spent away
 * from the game.
 */
#include <gmock/gmock.h>

#include "battle/arena.h"
#include "battle/fx_manager.h"
#include "battle/in_game_gift_controller.h"
#include "data/constants.h"
#include "platform/ui/queries.h"
#include "screens/lobby/offline_gold_ui_controller.h"
#include "screens/lobby/tank_unlock_ui_controller.h"
#include "screens/popup_ui_controller.h"
#include "screens/run/ability_unlock_ui_controller.h"
#include "support/memory_files.h"
#include "support/scripted_device.h"

namespace brakkon {
namespace {

using testing::Contains;

// What so many gold units are worth in a stage, at the first gold level.
double Worth(int stage, UnlimitInt units) {
  const UserConfig& config = *UserConfig::Instance;
  return ToDouble(config.GetTotalGold(stage, units * config.GetGoldMultiplay(1)));
}

// Raises only the driver's count and the gold that goes with it; the cubes in the arena are
// untouched.
void Kill(int cubes) {
  for (int i = 0; i < cubes; ++i) Driver().AddEliminateCount(1);
}

TEST(Run, StageOneRunsThroughItsTenWavesAndPaysOnce) {
  Arena arena(1);
  const double goldBefore = Gold();
  arena.StartAt(1);
  for (const size_t count : {1, 3, 2, 4, 3, 5, 6, 6, 7, 1}) {
    ASSERT_TRUE(Arena::IsPickOpen());
    EXPECT_FALSE(Tank().TankWeapon->IsFireEnabled);
    arena.EnterWave();
    EXPECT_EQ(Enemies().size(), count) << "wave " << Driver().WaveIndex;
    arena.KillAll();
    // The finish is asked for twice, with three frames between. If the second call counted, a wave
    // would be skipped and the next cube count would be wrong.
    Driver().ProcessWaveFinish();
    arena.game.Step(3);
    Driver().ProcessWaveFinish();
    arena.game.Run(0.3);
  }
  arena.player.WaitFor(Player::kStageClear);
  const double pay = Worth(1, Driver().EarnedGold);
  EXPECT_GT(pay, 0);
  EXPECT_EQ(arena.CountEvents("stage_1_5wave_clear"), 1);
  EXPECT_EQ(arena.CountEvents("stage_1_clear"), 1);

  // The process is killed before the lobby is reached, so the gold and the new stage must already
  // be saved when the result shows. A second payment in the lobby would double the difference.
  arena.game.Restart(HeadlessGame::Ending::Kill);
  arena.player.GoToLobby();
  EXPECT_EQ(UserData::Instance->currentStage, 2);
  EXPECT_NEAR(Gold() - goldBefore, pay, 0.1);
}

TEST(Run, AWaveComesHalfASecondAfterItsBannerAndEndsATenthOfASecondAfterItsLastCube) {
  Arena arena(4);
  arena.StartAt(5);
  Arena::SkipPick();
  // The checks at 0.45 and 0.55 seconds enclose the cubes' arrival at 0.5. The tank is checked at
  // 2.95 and 3.05 seconds, around 0.5 + 2.5 = 3.
  arena.game.Run(0.45);
  EXPECT_TRUE(Enemies().empty());
  arena.game.Run(0.1);
  EXPECT_FALSE(Enemies().empty());
  // The tank is let go together with the cubes, 2.5 s after they appear.
  arena.game.Run(2.4);
  EXPECT_FALSE(Tank().TankWeapon->IsFireEnabled);
  arena.game.Run(0.1);
  EXPECT_TRUE(Tank().TankWeapon->IsFireEnabled);

  arena.KillAll();
  arena.game.Run(0.05);
  EXPECT_FALSE(Arena::IsPickOpen());
  arena.game.Run(0.1);
  EXPECT_TRUE(Arena::IsPickOpen());
  EXPECT_FALSE(Tank().TankWeapon->IsFireEnabled);
  EXPECT_EQ(arena.CountEvents("stage_4_5wave_clear"), 1);
}

TEST(Run, WhatALeftRunHadPendingDoesNotReachTheNext) {
  // Four moments with something still pending: the banner, the cubes' wait, the end of a won wave
  // and the end of a lost one. Each is reached in the run that the previous pass of the loop
  // started.
  const std::function<void(Arena&)> moments[] = {
      [](Arena&) { Arena::SkipPick(); },
      [](Arena& arena) {
        Arena::SkipPick();
        arena.game.Run(1);
      },
      [](Arena& arena) {
        arena.EnterWave();
        arena.KillAll();
      },
      [](Arena& arena) {
        arena.EnterWave();
        Kill(5);
        DestroyTank(arena.game);
      },
  };
  Arena arena(2);
  const double goldBefore = Gold();
  // Wave 10 makes a leak visible: a pending win there would clear the stage, raise currentStage to
  // 3 and pay gold.
  arena.StartAt(10);
  for (const auto& reachMoment : moments) {
    reachMoment(arena);
    Driver().FinishGame();
    Tank().SetTankStat(100, 1, 1);
    Driver().StartWave(2, 10, false);
    // Four seconds outlast the 0.5 and 2.5 second delays of a wave's start, so a leftover routine
    // would have had its turn by now.
    arena.game.Run(4);
    EXPECT_TRUE(Arena::IsPickOpen());
    EXPECT_TRUE(Enemies().empty());
    EXPECT_FALSE(Tank().TankWeapon->IsFireEnabled);
    EXPECT_FALSE(Player::IsOn(Player::kRevive));
    EXPECT_EQ(UserData::Instance->currentStage, 2);
    EXPECT_EQ(Gold(), goldBefore);
  }
}

TEST(Run, ARevivedRunIsPaidItsGoldOnceAtTheBoostItBeganWith) {
  UserData record = RecordAt(2);
  // The triple boost has almost run out when the run begins, yet both payments below are tripled,
  // although only the double boost could still be left by then.
  record.remainDoubleTime = 900;
  record.remainTripleTime = 1;
  record.gem = Constants::gemRepairCost;
  Arena arena(record);
  const double goldBefore = Gold();
  arena.FightAt(10);
  Kill(10);
  // The boss and the tank fall together: only the revive finishes the wave.
  arena.KillAll();
  DestroyTank(arena.game);
  arena.player.WaitFor(Player::kRevive);
  EXPECT_EQ(UserData::Instance->currentStage, 2);
  // The gold is paid as soon as the revive is offered, so it is not lost if the game ends on that
  // screen.
  EXPECT_NEAR(Gold() - goldBefore, 3 * Worth(2, Driver().EarnedGold), 0.1);

  Kill(7);
  arena.player.Tap("gemRepairButton");
  arena.player.WaitFor(Player::kStageClear);
  EXPECT_EQ(UserData::Instance->currentStage, 3);
  // The second payment adds only what was earned since the first. With 10 kills before the revive
  // and 7 after, 17 are paid and not 27.
  EXPECT_NEAR(Gold() - goldBefore, 3 * Worth(2, Driver().EarnedGold), 0.1);
}

TEST(Run, TheReviveIsOfferedFromWaveSixAndEachLostRunIsPaidInFull) {
  Arena arena(2);
  // Wave 5 goes straight to the game over screen. Wave 6 first offers the revive, which Back
  // declines.
  for (const int wave : {5, 6}) {
    const double goldBefore = Gold();
    arena.FightAt(wave);
    Kill(4);
    DestroyTank(arena.game);
    if (wave == 6) {
      arena.player.WaitFor(Player::kRevive);
      arena.player.Back();
    }
    arena.player.WaitFor(Player::kGameOver);
    // Asks for the game over a second time; the gold must still be paid only once.
    Driver().ProcessGameOver();
    EXPECT_NEAR(Gold() - goldBefore, Worth(2, Driver().EarnedGold), 0.1);
    arena.player.GoToLobby();
  }
  EXPECT_EQ(arena.CountEvents("stage_2_fail"), 2);
}

TEST(Run, AChallengeClearPaysGearsAndNoGoldAndClosesTheHud) {
  Arena arena(5);
  // A copy, not a reference: the challenge changes the live data, and the comparison needs the old
  // values.
  const UserData before = *UserData::Instance;
  arena.StartAt(1);
  Driver().FinishGame();
  Driver().StartSpecialModeWave(ModeLevel::Easy);
  EXPECT_EQ(Driver().WaveIndex, 5);
  // Jumps ahead so that a single won wave ends the challenge.
  Driver().WaveIndex = 9;
  arena.EnterWave();
  Kill(3);
  arena.WinWave();
  arena.player.WaitFor(Player::kChallengeResult);
  // Losing the focus would pause a run that is still going. The time scale stays at 1 because
  // nothing is left to pause.
  arena.game.SetFocus(false);
  arena.game.Run(0.5);
  EXPECT_EQ(Time::Scale(), 1);

  const UserData& after = *UserData::Instance;
  EXPECT_EQ(after.gear, before.gear + UserConfig::Instance->challengeModeReward[ModeLevel::Easy]);
  EXPECT_EQ(after.unlimitGold, before.unlimitGold);
  EXPECT_EQ(after.currentStage, 5);
  EXPECT_EQ(arena.CountEvents("challenge_Easy_clear"), 1);
}

TEST(Run, AChallengeOffersTheReviveAtItsFirstLossAndPaysNothingWhenItFails) {
  UserData record = RecordAt(6);
  // Enough gems for one repair. The declined offer must leave them, or the second pass could not
  // pay; at the end they are gone.
  record.gem = Constants::gemRepairCost;
  Arena arena(record);
  const double goldBefore = Gold();
  for (const bool revives : {false, true}) {
    arena.StartAt(1);
    Driver().FinishGame();
    Driver().StartSpecialModeWave(ModeLevel::Normal);
    arena.EnterWave();
    Kill(4);
    DestroyTank(arena.game);
    arena.player.WaitFor(Player::kRevive);
    if (revives) {
      arena.player.Tap("gemRepairButton");
      // Waits until the revived tank can fire again, so that the second loss falls in the resumed
      // fight. That loss leads to the result without another offer.
      ASSERT_TRUE(arena.game.RunUntil([] { return Tank().TankWeapon->IsFireEnabled; }, 1));
      DestroyTank(arena.game);
    } else {
      arena.player.Back();
    }
    arena.player.WaitFor(Player::kChallengeResult);
    EXPECT_FALSE(Player::IsOn(Player::kRevive));
    EXPECT_FALSE(Driver().IsSpecialMode);
    EXPECT_EQ(Gold(), goldBefore);
    arena.player.GoToLobby();
  }
  EXPECT_EQ(arena.CountEvents("challenge_Normal_fail"), 2);
  EXPECT_EQ(UserData::Instance->gem, 0);
}

TEST(Run, AClearThatUnlocksATankOrAbilitiesSaysSoJustAfterItsResult) {
  struct Case {
    int stage;
    bool unlocksTank;
    bool unlocksAbilities;
  };
  for (const Case& test : {Case{2, false, false}, {3, false, true}, {8, true, false}}) {
    // The preference marks the first gold wave as already seen, so it is not forced on these
    // clears.
    Arena arena(test.stage, {.preferences = {{"FirstGoldMode", 1}}});
    arena.FightAt(10);
    arena.WinWave();
    // A gold wave may still come. Its clock takes 30 seconds, so 40 are enough to reach the
    // result.
    if (Arena::IsPickOpen()) {
      Arena::SkipPick();
      arena.game.Run(40);
    }
    arena.player.WaitFor(Player::kStageClear);
    arena.player.Back();
    // Nothing may be open 0.05 seconds after the result closes, and the notice must be there at
    // 0.15.
    arena.game.Run(0.05);
    EXPECT_FALSE(TankUnlockUIController::Instance->IsOpen() || AbilityUnlockUIController::Instance->IsOpen());
    arena.game.Run(0.1);
    EXPECT_EQ(TankUnlockUIController::Instance->IsOpen(), test.unlocksTank) << "stage " << test.stage;
    EXPECT_EQ(AbilityUnlockUIController::Instance->IsOpen(), test.unlocksAbilities) << "stage " << test.stage;
  }
}

TEST(Run, TheFailedSaveDialogWaitsForTheUnlockNoticesEvenIfTheRunDriversRoutinesStop) {
  for (const bool stopsRoutines : {false, true}) {
    Arena arena(8, {.preferences = {{"FirstGoldMode", 1}}});
    arena.FightAt(10);
    // The files are full before the win, so saving the clear fails. The cast throws if the arena
    // uses another kind of files.
    dynamic_cast<MemoryFiles&>(arena.game.GetFiles()).isFull = true;
    arena.WinWave();
    arena.player.WaitFor(Player::kStageClear);
    arena.player.Back();
    // As when its object is deactivated: each of its routines ends where it waits.
    if (stopsRoutines) InGameManager::Instance->StopAllRoutines();
    arena.player.WaitFor("TankUnlockUIController");
    arena.game.Run(1);
    EXPECT_FALSE(PopupUIController::Instance->IsOpen());
    arena.player.Back();
    arena.player.WaitFor(Player::kDialog);
    EXPECT_FALSE(TankUnlockUIController::Instance->IsOpen());
  }
}

TEST(Run, TheFirstStartOfStageFourAsksForAReviewOnce) {
  Arena arena(4, {.preferences = {{"IsReview", 0}}});
  arena.StartAt(1);
  EXPECT_TRUE(UserData::GetIsReview());
  EXPECT_TRUE(Arena::IsPickOpen());
  arena.EnterWave();
  arena.Leave();
  // The flag is set by now, so the second start reaches its pick with no review in between.
  arena.player.StartRun();
  EXPECT_TRUE(Arena::IsPickOpen());
}

TEST(Run, AfterALossTheReviewStillComesFirstAndAChallengeGoesStraightToItsPick) {
  struct Case {
    int stage;
    bool hasReviewed;
    bool isChallenge;
    std::string_view firstScreen;
  };
  constexpr std::string_view kStarterOffer = "SpecialAbilityUIController";
  for (const Case& test :
       {Case{4, false, false, Player::kDialog}, {4, true, false, kStarterOffer}, {6, true, true, Player::kPick}}) {
    Arena arena(test.stage);
    arena.FightAt(1);
    LoseTank(arena.game);
    arena.player.GoToLobby();
    // Set after the lost run, just before the start under test, so that nothing in the first run
    // can change it.
    UserData::SetIsReview(test.hasReviewed);
    if (test.isChallenge) {
      // Played at stage 5, where a normal run would make the offer.
      Driver().StartSpecialModeWave(ModeLevel::Hard);
    } else {
      Driver().StartWave(test.stage, 1, false);
    }
    arena.game.Run(0.5);
    // Checks all three screens each time, so the expected one must be open and the two others
    // closed.
    for (const std::string_view screen :
         {std::string_view(Player::kDialog), kStarterOffer, std::string_view(Player::kPick)}) {
      EXPECT_EQ(Player::IsOn(screen), screen == test.firstScreen) << screen << " at stage " << test.stage;
    }
  }
}

TEST(Run, AnInterstitialFollowsARunOnlyAfterThreeMinutesWithoutAnAd) {
  Arena arena(2, {.platform = PlatformKind::Android});
  // Both passes share one arena, so the number of ads shown is a running total: none at 170
  // seconds, one at 181, with the limit of 180 between them.
  for (const auto& [secondsWithoutAd, adsShown] : {std::pair{170.0f, 0u}, {181.0f, 1u}}) {
    arena.FightAt(1);
    Driver().adSkipTime = secondsWithoutAd;
    arena.Leave();
    arena.game.Run(1);
    EXPECT_EQ(arena.game.GetAds().shownUnits.size(), adsShown);
  }
  // Showing the ad started the count again, and only the last second has been added since.
  EXPECT_LT(Driver().adSkipTime, 2);
}

TEST(Run, FromStageFiveAClearLeadsIntoTheGoldWaveIfItIsTheFirstOrFollowsALoss) {
  struct Case {
    int stage;
    bool hasSeenGoldWave;
    bool losesFirst;
    bool getsGoldWave;
  };
  // The stage reached by the clear is what counts. Clearing stage 3 leads to 4 and brings no gold
  // wave, even after a loss, while the fixture below gets one by clearing stage 4.
  for (const Case& test : {Case{3, false, true, false}, {6, false, false, true}, {6, true, true, true}}) {
    Arena arena(test.stage, {.preferences = {{"FirstGoldMode", int{test.hasSeenGoldWave}}}});
    if (test.losesFirst) {
      arena.FightAt(1);
      LoseTank(arena.game);
    }
    arena.FightAt(10);
    arena.WinWave();
    EXPECT_EQ(arena.game.RunUntil(Arena::IsPickOpen, 3), test.getsGoldWave) << "stage " << test.stage;
  }
}

// Stage 4 is cleared, with gold that has been paid.
struct ExtraGoldWave : testing::Test {
  ExtraGoldWave() {
    const double goldBefore = Gold();
    arena.FightAt(10);
    Kill(10);
    arena.WinWave();
    // Taken after the normal pay and before the gold wave, so the tests below measure only what
    // that wave adds.
    goldAfterClear = Gold();
    EXPECT_NEAR(goldAfterClear - goldBefore, Worth(4, Driver().EarnedGold), 0.1);
  }

  void EnterAndEarn(int units) {
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(arena.game.RunUntil(Arena::IsPickOpen, 3));
    arena.EnterWave();
    EXPECT_NEAR(Driver().ExtraGoldWaveTime, 30, 0.1);
    for (int i = 0; i < units; ++i) Driver().AddExtraGold();
    Driver().AddExtraGear();
  }

  void RunOutTheClock() {
    // One second more than the wave's 30 second clock.
    ASSERT_TRUE(arena.game.RunUntil([] { return !Driver().IsExtraGoldWave; }, 31));
  }

  void ExpectQuietLobbyAfterLeaving(double extraGold) {
    arena.Leave();
    // Longer than the whole gold wave, so a boss, pick or result still pending from the run that
    // was left would have appeared by now.
    arena.game.Run(40);
    EXPECT_FALSE(Arena::IsPickOpen() || Player::IsOnResult() || Driver().IsExtraGoldWave);
    EXPECT_TRUE(Enemies().empty());
    EXPECT_NEAR(Gold() - goldAfterClear, extraGold, 1);
    // The clear stands however the gold wave was left.
    EXPECT_EQ(UserData::Instance->currentStage, 5);
  }

  Arena arena{4};
  double goldAfterClear = 0;
};

TEST_F(ExtraGoldWave, EndsOnItsClockAndIsFollowedByTheUnlockAndANewBackground) {
  // Read before the gold wave, because the background changes only with what follows it.
  const int background = FxManager::Instance->currentStageIndex;
  EnterAndEarn(250);
  RunOutTheClock();
  arena.player.WaitFor(Player::kStageClear);
  // The single gear added by EnterAndEarn is paid along with the 250 units of gold.
  EXPECT_EQ(UserData::Instance->gear, 1);
  EXPECT_NEAR(Gold() - goldAfterClear, Worth(4, UnlimitInt(250)), 1);
  EXPECT_EQ(arena.CountEvents("stage_4_clear"), 1);

  arena.player.Back();
  arena.player.WaitFor("TankUnlockUIController");
  EXPECT_TRUE(UserData::Instance->isTankUnlocked[TankType::DestroyerMk2]);
  EXPECT_NE(FxManager::Instance->currentStageIndex, background);
}

TEST_F(ExtraGoldWave, LeftBeforeItsPickNeverStarts) { ExpectQuietLobbyAfterLeaving(0); }

TEST_F(ExtraGoldWave, LeftBeforeItsBossAppearsNeverSummonsIt) {
  ASSERT_TRUE(arena.game.RunUntil(Arena::IsPickOpen, 3));
  // Leaves during the half second between the pick and the boss.
  Arena::SkipPick();
  ExpectQuietLobbyAfterLeaving(0);
}

TEST_F(ExtraGoldWave, LeftHalfwayPaysNoExtra) {
  // The units are counted but not yet paid: pay comes only when the clock runs out.
  EnterAndEarn(50);
  ExpectQuietLobbyAfterLeaving(0);
}

TEST_F(ExtraGoldWave, LeftBeforeItsResultKeepsItsPay) {
  EnterAndEarn(50);
  // Stops the moment the wave ends, before its result is shown. Leaving there must not cost the 50
  // units.
  RunOutTheClock();
  ExpectQuietLobbyAfterLeaving(Worth(4, UnlimitInt(50)));
}

TEST(GiftBox, DropsOnceInItsWindowWaitsOutAPickAndOpensTheRoulette) {
  Arena arena(4);
  InGameGiftController& gift = *InGameGiftController::Instance;
  // Gives the gift 102 chances to drop, so that a refusal is no matter of luck. The stage and wave
  // stay as set, and the rest of the test goes on from 4 and 7.
  const auto dropsIn = [&](int stage, int wave) {
    Driver().StageIndex = stage;
    Driver().WaveIndex = wave;
    for (int i = 0; i < 102; ++i) Driver().ProcessInGameGift({4, 0, 0});
    return gift.GetIsActive();
  };
  arena.StartAt(1);
  EXPECT_FALSE(dropsIn(3, 7));
  EXPECT_FALSE(dropsIn(4, 2));
  EXPECT_FALSE(dropsIn(4, 8));
  ASSERT_TRUE(dropsIn(4, 7));
  // The pick is still open here. If the gift's life ran on during a pick, it would be gone after
  // this.
  arena.game.Run(InGameGiftController::kLifeTime + 1);
  arena.EnterWave();
  ASSERT_TRUE(gift.GetIsActive());

  // The tank is put where the gift lies and collects it. More chances in the same window bring no
  // second one, and the roulette waits until the wave is won.
  Tank().Owner().SetPosition({4, 0, 0});
  arena.game.Step(2);
  EXPECT_FALSE(dropsIn(4, 7));
  arena.WinWave();
  arena.player.WaitFor(Player::kRoulette);
}

TEST(Absence, InARunIsPaidInTheLobbyAfterItAsItWasMeasuredOnComingBack) {
  Arena arena(2);
  arena.FightAt(1);
  arena.player.Back();
  arena.game.StayAway(3600);
  // Half an hour on the pause screen is no absence.
  arena.game.Run(1800);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(IsCanvasShown("OfflineGoldUIController"));
  arena.player.Tap("PauseUIController/exitButton");
  arena.player.WaitFor("OfflineGoldUIController");
  // One hour away makes 60 minutes; with the half hour on the pause screen it would say 90.
  EXPECT_THAT(VisibleTexts("OfflineGoldUIController"), Contains("60/240MIN"));
}

// An absence is paid as soon as it is measured, even when its popup waits for the end of the run.
TEST(Absence, MeasuredInARunIsPaidOnceWhateverComesBeforeTheLobby) {
  struct Case {
    std::string_view what;
    // The measuring takes half a second, so 1 lets it finish and 0.2 does not.
    double secondsBack;
    std::function<void(Arena&)> thenInTheRun;
    std::string_view told;  // By the popup after the run; empty for none.
  };
  const Case cases[] = {
      {"the run goes on", 1, [](Arena&) {}, "60/240MIN"},
      {"a crash, after twenty minutes of play", 1,
       [](Arena& arena) {
         arena.game.Run(1200);
         arena.game.Restart(HeadlessGame::Ending::Kill);
       },
       ""},
      {"a quit without the time server", 1,
       [](Arena& arena) {
         arena.game.scripts.timeServerAnswers = false;
         arena.game.Restart(HeadlessGame::Ending::Quit, 600);
       },
       ""},
      // The game was left again before the first absence was measured: that leave measures it, and the popup tells
      // of both.
      {"another ten minutes away, a moment after coming back", 0.2, [](Arena& arena) { arena.game.StayAway(600); },
       "70/240MIN"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Arena arena(2);
    const UnlimitInt before = UserData::Instance->unlimitGold;
    arena.FightAt(1);
    arena.player.Back();
    arena.game.StayAway(3600);
    arena.game.Run(test.secondsBack);
    const UnlimitInt afterTheHour = UserData::Instance->unlimitGold;
    // The gold rises while the run is still paused, long before the popup tells of it.
    EXPECT_EQ(afterTheHour > before, test.secondsBack > 0.5) << "it is measured half a second after coming back";
    test.thenInTheRun(arena);
    arena.game.Run(1);
    // A restart has already ended the run, and then there is no exit button to tap.
    if (InGameManager::Instance->IsRunOn()) arena.player.Tap("PauseUIController/exitButton");
    arena.game.Run(2);
    if (test.told.empty()) {
      EXPECT_FALSE(OfflineGoldUIController::Instance->IsOpen());
      // The hour's pay survived the restart, and neither the play nor the untimed absence after it
      // added any.
      EXPECT_TRUE(UserData::Instance->unlimitGold == afterTheHour);
    } else {
      arena.player.WaitFor("OfflineGoldUIController");
      EXPECT_THAT(VisibleTexts("OfflineGoldUIController"), Contains(std::string(test.told)));
    }
  }
}

// Each absence pays only from five minutes on, also when several come during one run.
TEST(Absence, ShortAbsencesInARunPayNothingTogether) {
  Arena arena(2);
  arena.FightAt(1);
  arena.player.Back();
  // Together 400 seconds, which would pass the limit of 300 if the absences were added up; each
  // alone stays below it.
  for (int i = 0; i < 2; ++i) {
    arena.game.StayAway(200);
    arena.game.Run(1);
  }
  arena.player.Tap("PauseUIController/exitButton");
  arena.game.Run(3);
  EXPECT_FALSE(OfflineGoldUIController::Instance->IsOpen());
}

TEST(Absence, SchedulesTheReminderAndCountsOnlyWithTheTrustedTime) {
  Arena arena(2);
  arena.game.scripts.timeServerAnswers = false;
  // The reminder is scheduled even though the time server gives no answer.
  arena.game.SetInBackground(true);
  EXPECT_EQ(arena.game.GetNotifications().pending.size(), 1u);
  arena.game.scripts.timeServerAnswers = true;
  // The game was left without a trusted time, so the hour does not count although the server
  // answers on the return.
  arena.game.StayAway(3600);
  arena.game.Run(1);
  EXPECT_FALSE(OfflineGoldUIController::Instance->IsOpen());

  // This time the server answers at both ends, and the hour is paid after the restart.
  arena.game.Restart(HeadlessGame::Ending::Quit, 3600);
  arena.player.WaitFor("OfflineGoldUIController");
}

}  // namespace
}  // namespace brakkon
