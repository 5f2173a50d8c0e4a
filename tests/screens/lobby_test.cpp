/*
 * Plays the lobby and the screens it opens in a whole headless game, and checks the record, the
 * visible texts and the logged events. A test enters with a prepared record, or launches with
 * options that script the country, the web and the stored files, and then taps buttons by name.
 * Crash ends the game and starts it again, so the checks after it see what had been saved. The
 * later tests spoil the files between two launches and follow which notice tells of it, and when.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "data/constants.h"
#include "data/user_config.h"
#include "platform/storage/read_file.h"
#include "platform/ui/queries.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "screens/fill_bar.h"
#include "screens/lobby/ad_gift_ui_controller.h"
#include "screens/lobby/main_ui_controller.h"
#include "screens/wallet.h"
#include "support/memory_files.h"
#include "support/promotion.h"
#include "support/temporary_folder.h"
#include "visit_test.h"

namespace brakkon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using LobbyTest = VisitTest;

constexpr char kOffline[] = "OfflineGoldUIController";
constexpr char kChests[] = "AdGiftUIController";

TEST_F(LobbyTest, AnUpgradeNeedsItsWholeDiscountedPrice) {
  Enter(RecordAt(1));
  Record().talentLevelList[TalentType::BargainSale] = 5;
  const UserConfig& config = *UserConfig::Instance;
  // Read after the talent level is set, so that the price includes the discount. One gold less
  // must buy nothing, and the exact price must leave zero.
  const UnlimitInt price =
      config.GetLevelUpCost(UpgradeType::Attack, 1) * (1 - config.GetTalentFraction(TalentType::BargainSale));

  Record().unlimitGold = price - 1;
  Tap({"upgradeButton1"});
  EXPECT_EQ(Record().upgradeLevel[UpgradeType::Attack], 1);
  Record().unlimitGold = price;
  Tap({"upgradeButton1"});
  Crash();
  EXPECT_EQ(Record().upgradeLevel[UpgradeType::Attack], 2);
  EXPECT_EQ(Record().unlimitGold, UnlimitInt::Zero);
}

TEST_F(LobbyTest, TheDearestUpgradeIsFreeOnceInAQuarterOfAnHour) {
  UserData record = RecordAt(1);
  // Raises Hp far above the other upgrades, which makes it the dearest and so the one on offer.
  record.upgradeLevel[UpgradeType::Hp] = 30;
  Enter(record, {.platform = PlatformKind::Android});
  const auto returnFromRunAfter = [&](double minutes) {
    player->StartRun();
    // Moves the clock by hand while the run is on, so the minutes pass without being played.
    game->clock.unixSeconds += minutes * 60;
    player->GoToLobby();
    return MainUIController::Instance->upgrades[UpgradeType::Hp].freeUpgradeUI->IsActive();
  };
  EXPECT_FALSE(returnFromRunAfter(20)) << "the first return only starts the clock";
  // 16 minutes are past the quarter of an hour. The steps below need the offer, so the test stops
  // here without it.
  ASSERT_TRUE(returnFromRunAfter(16));

  // An ad broken off gives no level and leaves the offer standing, so the same button can be
  // tapped again.
  game->scripts.adIsWatchedToTheEnd = false;
  Tap({"upgradeButton0"});
  game->Run(3);
  EXPECT_EQ(Record().upgradeLevel[UpgradeType::Hp], 30);
  game->scripts.adIsWatchedToTheEnd = true;
  Tap({"upgradeButton0"});
  game->Run(3);
  EXPECT_EQ(Record().upgradeLevel[UpgradeType::Hp], 31);
  // 14 more minutes fall short of the next quarter of an hour, so the free level has used up the
  // offer.
  EXPECT_FALSE(returnFromRunAfter(14));
  EXPECT_THAT(game->analytics.events, Contains("free_levelup is_show=true"));
}

TEST_F(LobbyTest, TheBoostButtonCountsTheStrongerBoostInWholeHours) {
  struct Case {
    float doubleTime;
    float tripleTime;
    std::string caption;
  };
  // 100.7 s become 0:1:40, with the fraction dropped and no leading zeros. The second case has
  // 93784.5 s of triple time, shown as 26:3:4 because hours do not roll over into days; the 50 s
  // of double time beside it are not shown.
  for (const Case& test : {Case{100.7f, 0, "x2\n0:1:40"}, {50, (26 * 60 + 3) * 60 + 4.5f, "x3\n26:3:4"}}) {
    UserData record = RecordAt(1);
    record.remainDoubleTime = test.doubleTime;
    record.remainTripleTime = test.tripleTime;
    Enter(record);
    const MainUIController& lobby = *MainUIController::Instance;
    EXPECT_FALSE(lobby.bonusButtonText->Enabled());
    EXPECT_TRUE(lobby.bonusButtonMultiplyText->Enabled());
    EXPECT_EQ(lobby.bonusButtonMultiplyText->text, test.caption);
  }
}

TEST_F(LobbyTest, TheResearchDotWaitsForMoreGearsThanTheResearchCosts) {
  // Gears equal to the cost leave the dot off; one more turns it on.
  for (const int spare : {0, 1}) {
    UserData record = RecordAt(1);
    record.gear = Constants::GetTechnologyRequiredGearCount(0) + spare;
    Enter(record);
    EXPECT_EQ(MainUIController::Instance->technologyNotiUI->Enabled(), spare > 0);
  }
}

TEST_F(LobbyTest, GemPurchasesTakeExactlyTheirPriceOrNothing) {
  struct Purchase {
    int price;
    std::vector<std::string> taps;
    int hoursOfGold = 0;
    float tripleTime = 0;
  };
  for (const Purchase& purchase : {Purchase{30, {"goldShopButton", "goldPurchaseButton0", "purchaseButton"}, 2},
                                   {160, {"goldShopButton", "goldPurchaseInfoButton1", "purchaseButton"}, 12},
                                   {300, {"goldShopButton", "goldPurchaseButton2", "purchaseButton"}, 24},
                                   {100, {"bonusButton", "buyButton"}, 0, 14400}}) {
    SCOPED_TRACE(purchase.price);
    UserData record = RecordAt(9);
    record.gem = purchase.price - 1;
    Enter(record);
    Tap(purchase.taps);
    // One gem short, the purchase ends in a dialog whose button leads to the gem shop, and no gem
    // is taken.
    Tap({"okButton"});
    player->WaitFor("GoldShopUIController");
    EXPECT_EQ(Record().gem, purchase.price - 1);

    player->GoToLobby();
    // The missing gem arrives and the same taps now succeed. For the first purchase that is 29
    // gems refused, then 30 spent down to 0 for two hours of income.
    ++Record().gem;
    Tap(purchase.taps);
    Crash();
    EXPECT_EQ(Record().gem, 0);
    EXPECT_EQ(Record().unlimitGold, HoursOfIncome(purchase.hoursOfGold));
    EXPECT_EQ(Record().remainTripleTime, purchase.tripleTime);
  }
}

TEST_F(LobbyTest, FreeGemsComeOnceADayAndTheFreeBoostDoesNotStack) {
  Enter(RecordAt(1));
  const int gems = Record().gem;
  Tap({"gemShopButton", "gemPurchaseButton"});
  // Restarting between the two visits proves that the day's gift was saved as taken, so it cannot
  // be had again by leaving the game.
  Crash();
  Tap({"gemShopButton"});
  game->Run(1);
  EXPECT_EQ(Record().gem, gems + 30);
  EXPECT_FALSE(Player::CanTap("gemPurchaseButton"));
  // A full day later the gift is ready again, without the shop having been reopened.
  game->clock.unixSeconds += 24 * 3600;
  Tap({"gemPurchaseButton"});
  EXPECT_EQ(Record().gem, gems + 60);

  player->GoToLobby();
  Tap({"bonusButton", "adButton"});
  EXPECT_FALSE(Player::CanTap("adButton"));
  Crash();
  EXPECT_EQ(Record().remainDoubleTime, 900);
  // The two gifts of gems and the one free boost make up the three views.
  EXPECT_EQ(Record().adViewCount, 3);

  // The bought boost adds up, and runs beside the free one.
  Record().gem = 200;
  // 200 gems pay for two boosts of 100 each, which add up to 28800 s. The free 900 s are expected
  // to the second, which leaves no room for boost time running down in the lobby.
  Tap({"bonusButton", "buyButton", "okButton", "buyButton"});
  Crash();
  EXPECT_EQ(Record().gem, 0);
  EXPECT_EQ(Record().remainTripleTime, 2 * 14400);
  EXPECT_EQ(Record().remainDoubleTime, 900);
}

TEST_F(LobbyTest, AnAbsencePaysByItsLengthAndOnlyOnce) {
  Enter(RecordAt(9));
  // Four hours of income are the most that an absence pays, hence the 240 minutes in the texts
  // below.
  const double fullPay = ToDouble(HoursOfIncome(4));
  // Even with the second that is played after it, this stays under the 300 s from which an absence
  // is paid.
  game->StayAway(298);
  game->Run(1);
  EXPECT_FALSE(IsCanvasShown(kOffline));
  EXPECT_EQ(Record().unlimitGold, UnlimitInt::Zero);

  game->StayAway(300);
  player->WaitFor(kOffline);
  EXPECT_THAT(VisibleTexts(kOffline), Contains("5/240MIN"));
  Tap({"OfflineGoldUIController/okButton"});
  EXPECT_THAT(game->analytics.events, Contains("offline_double is_show=false"));
  // 300 s of 14400 s are a forty-eighth of the full pay.
  EXPECT_NEAR(ToDouble(Record().unlimitGold), fullPay * 300 / 14400, fullPay / 1000);
  // Clears the first payment, so that the next check measures the second absence alone.
  Record().unlimitGold = UnlimitInt::Zero;

  game->StayAway(3600);
  player->WaitFor(kOffline);
  EXPECT_THAT(VisibleTexts(kOffline), Contains("60/240MIN"));
  // Nobody has confirmed the notice yet, and still the quarter of the full pay is there after the
  // crash: the earnings are paid when they are measured, not when the notice is closed.
  Crash();
  EXPECT_NEAR(ToDouble(Record().unlimitGold), fullPay / 4, fullPay / 1000);

  // Six hours are cut to the four that count, and the ad triples them. They come on top of the
  // quarter that was already paid.
  game->Restart(HeadlessGame::Ending::Quit, 6 * 3600);
  Tap({"OfflineGoldUIController/adButton"});
  EXPECT_THAT(game->analytics.events, Contains("offline_double is_show=false"));
  Crash();
  EXPECT_NEAR(ToDouble(Record().unlimitGold), fullPay / 4 + fullPay * 3, fullPay / 1000);
}

// Each absence is paid once, by its own length, however soon the game is left again; and a stamp once measured never
// pays the play after it.
TEST_F(LobbyTest, AnAbsenceAtTheEdgesIsPaidOnceByItsOwnLength) {
  struct Case {
    std::string_view what;
    std::function<void(HeadlessGame&)> story;
    int minutesPaid;
  };
  // Two hours away from a quit, and then the game is left again just as the lobby appears.
  const auto twoHoursFromAQuitThen = [](std::function<void(HeadlessGame&)> leaveAgain) {
    // leaveAgain is captured by value, since the story runs after this function has returned. A
    // failing ASSERT_TRUE leaves the story alone, and the loop below still goes on to its checks.
    return [leaveAgain](HeadlessGame& game) {
      game.Restart(HeadlessGame::Ending::Quit, 2 * 3600);
      ASSERT_TRUE(game.RunUntil([] { return Player::CanTap("MainUIController/playButton"); }));
      leaveAgain(game);
    };
  };
  const Case cases[] = {
      {"two hours away, back for a moment, ten minutes away",
       [](HeadlessGame& game) {
         game.StayAway(2 * 3600);
         // Shorter than the half second after which an absence is measured, so the player leaves
         // again before the two hours are paid. They must not be lost: 120 and 10 minutes make
         // 130.
         game.Run(0.2);
         game.StayAway(600);
       },
       130},
      {"two hours from a quit, away again as the lobby appears",
       twoHoursFromAQuitThen([](HeadlessGame& game) { game.StayAway(600); }), 130},
      {"two hours from a quit, quit again as the lobby appears",
       twoHoursFromAQuitThen([](HeadlessGame& game) { game.Restart(HeadlessGame::Ending::Quit, 600); }), 130},
      {"200 s away, then an hour of play and a crash",
       [](HeadlessGame& game) {
         // Too short to be paid. If its stamp stayed behind, the launch after the crash would take
         // the hour of play for an absence.
         game.StayAway(200);
         game.Run(1);
         game.clock.unixSeconds += 3600;
         game.Run(1);
         game.Restart(HeadlessGame::Ending::Kill);
       },
       0},
      {"an hour away, back without the trusted time, then an hour of play and a crash",
       [](HeadlessGame& game) {
         game.SetInBackground(true);
         // The server falls silent during the absence, so the return cannot be measured. The stamp
         // must be given up then, or the hour played afterwards would be paid.
         game.scripts.timeServerAnswers = false;
         game.clock.unixSeconds += 3600;
         game.SetInBackground(false);
         game.Run(1);
         game.scripts.timeServerAnswers = true;
         game.clock.unixSeconds += 3600;
         game.Restart(HeadlessGame::Ending::Kill);
       },
       0},
      {"an hour away from a pause without the trusted time",
       [](HeadlessGame& game) {
         game.scripts.timeServerAnswers = false;
         game.SetInBackground(true);
         // Without the trusted time at the moment of leaving there is no stamp, and so nothing to
         // measure from on the return.
         EXPECT_FALSE(UserData::GetIsOfflineTimeSaved());
         game.scripts.timeServerAnswers = true;
         game.clock.unixSeconds += 3600;
         game.SetInBackground(false);
       },
       0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Enter(RecordAt(9));
    const double fullPay = ToDouble(HoursOfIncome(4));
    test.story(*game);
    // Gives the return the half second it needs to be measured before the crash.
    game->Run(1);
    // Only what was saved counts, and the launch after a crash pays nothing more.
    Crash();
    // 130 minutes are 130/240 of the full pay. The tolerance is a thousandth of it, about a
    // quarter of a minute.
    EXPECT_NEAR(ToDouble(Record().unlimitGold), fullPay * test.minutesPaid / 240, fullPay / 1000);
  }
}

TEST_F(LobbyTest, EachChestTrackPaysThroughWholeCycles) {
  UserData record = RecordAt(26);
  // Both start from zero, so that the sums at the end count nothing but rewards.
  record.gem = record.gear = 0;
  record.adViewCount = 162;
  record.specialModeClearCount = 17;
  Enter(record);
  const auto takeCycle = [&](const std::string& tab) {
    Tap({"adGiftButton"});
    if (!tab.empty()) Tap({tab});
    // The second tap on a chest pays nothing.
    Tap({"receiveButton4", "receiveButton4", "receiveButton0", "receiveButton1", "receiveButton2", "receiveButton3"});
    EXPECT_FALSE(Player::IsOn(kChests));
    Crash();
  };

  takeCycle({});
  EXPECT_TRUE(Record().isTankUnlocked[TankType::Gatling]);
  EXPECT_FALSE(Record().isTankUnlocked[TankType::GatlingMk2]);
  takeCycle({});
  EXPECT_TRUE(Record().isTankUnlocked[TankType::GatlingMk2]);
  takeCycle({});
  // 18 hours of income: four from each of the three cycles, and six more that come once. Both
  // tanks are already owned when the third cycle is taken.
  EXPECT_NEAR(ToDouble(Record().unlimitGold) / ToDouble(HoursOfIncome(1)), 3 * 4 + 6, 0.1);
  takeCycle("stageTabButton");
  takeCycle("modeTabButton");
  // 390 gems and 75 gems, 465 together, over all three tracks.
  EXPECT_EQ(Record().gem, 3 * 130 + 5 * 15);
  EXPECT_EQ(Record().gear, 50);

  // The third chest is not reached yet, so this tap has to leave it untaken. Three cycles of 50
  // ads are used up, and 12 of the 162 remain.
  Tap({"adGiftButton", "receiveButton2"});
  EXPECT_THAT(VisibleTexts(kChests), Contains("12/50"));
  // The bar is filled piece by piece between the chests: 12 ads lie two fifths along a piece that
  // begins at 0.333 and is 0.222 wide, which gives about 0.422.
  EXPECT_NEAR(AdGiftUIController::Instance->gaugeFgImage->fillAmount, 0.333 + 0.222 * 0.4, 1e-4);
  EXPECT_FALSE(Record().isAdViewRewardGet[2]);
  Record().adViewCount = 200;
  // Going to another tab and back redraws the gauge with the new count; 200 ads are more than a
  // cycle needs, and the bar stops at 1.
  Tap({"modeTabButton"});
  EXPECT_THAT(VisibleTexts(kChests), Contains("17/30"));
  Tap({"adTabButton"});
  EXPECT_EQ(AdGiftUIController::Instance->gaugeFgImage->fillAmount, 1);

  // Reopened without a tap on a tab, the screen shows the stage track again, so it remembers the
  // last tab within a play.
  Tap({"stageTabButton"});
  player->Back();
  Tap({"adGiftButton"});
  EXPECT_THAT(VisibleTexts(kChests), Contains("25/50"));
}

TEST_F(LobbyTest, ThePlayerIsToldOnceOfASaveThatWasSetAside) {
  Launch({.boot = true, .preferences = {{"GameData", "garbage"}}});
  player->WaitFor(Player::kDialog);
  EXPECT_TRUE(Shows("Popup_UnreadableSave_text"));
  game->Restart();
  player->WaitFor(Player::kLobby);
  EXPECT_FALSE(Shows("Popup_UnreadableSave_text"));
}

TEST_F(LobbyTest, TheNoticesOfALaunchOpenOneAtATimeAndAnAbsenceIsMeasuredWhenItIsDue) {
  Launch({.boot = true, .scripts = {.country = "FR"}});
  player->WaitFor("GDPR_UIController");
  // The consent is left unanswered, so it comes up again in the next launch and holds back the
  // earnings of the hour away.
  game->Restart(HeadlessGame::Ending::Quit, 3600);
  // The earnings are paid when the absence is measured, half a second in, and that save fails.
  dynamic_cast<MemoryFiles&>(game->GetFiles()).isFull = true;
  player->WaitFor("GDPR_UIController");
  game->Run(60);
  EXPECT_FALSE(IsCanvasShown(kOffline)) << "it waits for the consent";

  Tap({"agreeButton"});
  player->WaitFor(kOffline);
  // Still 60 minutes after a minute of waiting for the consent, since the absence was measured
  // when due and not when shown.
  EXPECT_THAT(VisibleTexts(kOffline), Contains("60/240MIN"));
  game->Run(1);
  EXPECT_FALSE(player->IsOn(Player::kDialog)) << "the earnings could not be saved, which it tells after them";
  Tap({"OfflineGoldUIController/okButton"});
  player->WaitFor(Player::kDialog);
  EXPECT_TRUE(Shows("Popup_SaveFailed_full"));
}

// A launch in which every notice has something to tell: terms for a phone in Korean, consent in the EU, a record that
// cannot be read and a promotion to offer.
TEST_F(LobbyTest, TheNoticesOfALaunchOpenInTheirOrderEachOverTheBareLobbyAndTheFirstLaunchOffersNoPromotion) {
  // Static, so that the lambda for the settings below can use it without a capture.
  static constexpr char kHost[] = "https://maker.test";
  struct Notice {
    std::string name;
    std::function<bool()> isShown;
    std::vector<std::string> close;
  };
  const std::vector<Notice> notices = {
      {"terms", [] { return Player::IsOn("TermUIController"); }, {"policyAgreeButton", "termAgreeButton", "okButton"}},
      {"consent", [] { return Player::IsOn("GDPR_UIController"); }, {"agreeButton"}},
      {"damaged save", [] { return Shows("Popup_UnreadableSave_text"); }, {"okButton"}},
      {"promotion", [] { return Player::IsOn("MoreGamesUIController"); }, {"MoreGamesUIController/closeButton"}},
      {"offline earnings", [] { return Player::IsOn(kOffline); }, {"OfflineGoldUIController/okButton"}},
  };
  // Closes each notice as it opens, and says which opened, in order.
  const auto opened = [&] {
    std::vector<std::string> names;
    const auto shown = [&] {
      return std::ranges::count_if(notices, [](const Notice& notice) { return notice.isShown(); });
    };
    // Ends once five seconds pass with no notice on show.
    while (game->RunUntil([&] { return shown() > 0; }, 5)) {
      // Leaves time for a second notice to appear over the first, which the count below would
      // catch.
      game->Run(0.5);
      const auto notice = std::ranges::find_if(notices, [](const Notice& each) { return each.isShown(); });
      EXPECT_EQ(shown(), 1) << notice->name << " opens alone";
      EXPECT_TRUE(IsCanvasShown(Player::kLobby));
      names.push_back(notice->name);
      Tap(notice->close);
      EXPECT_TRUE(game->RunUntil([&] { return !notice->isShown(); }, 1)) << notice->name;
    }
    return names;
  };
  // Gives the record, the terms and the consent something to tell again. The rest of the
  // preferences stays, so the game knows that this is no longer its first launch.
  const auto damage = [this] {
    game->GetPreferences().SetString("GameData", "garbage");
    game->GetPreferences().SetInt("IsPolicyAgree", 0);
    game->GetPreferences().SetInt("IsAgreeGDPR", 0);
  };

  HeadlessOptions options{.boot = true, .scripts = {.locale = "ko_KR", .country = "FR"}};
  options.editSettings = [](Settings& settings) { settings.crossPromotionHost = kHost; };
  // The list and the picture it names are both served by the script, so the promotion is complete
  // and the first launch could have offered it.
  options.scripts.web[kHost + std::string(kPromotionListPath)] = {.status = 200, .body = PromotionList(kHost, {{"a"}})};
  options.scripts.web[kHost + std::string("/a.png")] = {.status = 200, .body = PlainPng(0x2fd6a3)};
  options.preferences["GameData"] = "garbage";
  Launch(options);
  EXPECT_THAT(opened(), ElementsAre("terms", "consent", "damaged save"));
  EXPECT_FALSE(UserData::GetIsFistLaunch());

  damage();
  game->Restart(HeadlessGame::Ending::Quit, 3600);
  EXPECT_THAT(opened(), ElementsAre("terms", "consent", "damaged save", "promotion", "offline earnings"));
}

TEST_F(LobbyTest, FailedSavesAreToldOnceForEachRunOfThemAndNeverDuringARun) {
  Enter(RecordAt(1));
  // The same files serve the game across restarts, so this reference stays good after Crash.
  auto& files = dynamic_cast<MemoryFiles&>(game->GetFiles());
  Record().unlimitGold = UnlimitInt(1, 3);
  const auto upgrade = [&] {
    Tap({"upgradeButton1"});
    game->Run(0.5);
  };
  files.isFull = true;
  upgrade();
  EXPECT_TRUE(Shows("Popup_SaveFailed_full"));
  Tap({"okButton"});
  upgrade();
  EXPECT_FALSE(player->IsOn(Player::kDialog)) << "the disk is still full";
  files.isFull = false;
  upgrade();
  EXPECT_FALSE(player->IsOn(Player::kDialog));
  Crash();
  // Level 1 and three upgrades make 4; the two made on the full disk reached the file with the
  // third.
  EXPECT_EQ(Record().upgradeLevel[UpgradeType::Attack], 4) << "what failed to save waited for the next save";

  files.isReadOnly = true;
  player->StartRun();
  player->WaitFor(Player::kPick);
  ++Record().gem;
  // Makes a save fail in the middle of the run. The dialog has to wait until the player is back in
  // the lobby.
  UserData::SaveData();
  player->Pick();
  game->Run(3);
  EXPECT_FALSE(player->IsOn(Player::kDialog));
  player->Back();
  Tap({"exitButton"});
  player->WaitFor(Player::kDialog);
  EXPECT_TRUE(Shows("Popup_SaveFailed_readonly"));
  Tap({"okButton"});

  files.isReadOnly = false;
  // A save that succeeds ends the read-only failures, so the full disk below counts as a new run
  // of them.
  Tap({"upgradeButton1"});
  files.isFull = true;
  // Signs in to the services, whose profile is then saved to a file of its own and fails there.
  Tap({"aosAchievementButton"});
  player->WaitFor("AchievementUIController");
  game->Run(1);
  EXPECT_FALSE(player->IsOn(Player::kDialog)) << "it waits for the bare lobby";
  player->Back();
  player->WaitFor(Player::kDialog);
  EXPECT_TRUE(Shows("Popup_SaveFailed_full")) << "the sign-in could not be kept in game_services.json";
  Tap({"okButton"});

  // The next save of the record stores the profile too, which ends that run of failures.
  files.isFull = false;
  upgrade();
  upgrade();
  EXPECT_FALSE(player->IsOn(Player::kDialog));
  files.isFull = true;
  upgrade();
  EXPECT_TRUE(Shows("Popup_SaveFailed_full")) << "a new run of failures";
}

TEST_F(LobbyTest, ASaveThatLeadsToAFolderIsToldAsSuchAndNeverAsSetAside) {
  Enter(RecordAt(7));
  auto& files = dynamic_cast<MemoryFiles&>(game->GetFiles());
  files.contents.erase("preferences.json");
  files.linksToFolders.insert("preferences.json");
  // Progress has to come from the backup, and the link must stay as it is, with no file written in
  // its place.
  game->Restart();
  player->WaitFor(Player::kDialog);
  EXPECT_TRUE(Shows("Popup_SaveFailed_notafile"));
  EXPECT_FALSE(Shows("Popup_UnreadableSave_text"));
  EXPECT_EQ(Record().currentStage, 7) << "the backup's";
  EXPECT_FALSE(files.contents.contains("preferences.json"));
}

TEST_F(LobbyTest, ASaveThatCannotBeMadeIsToldWithItsReason) {
  struct Case {
    std::function<void(MemoryFiles&)> make;
    std::string text;
  };
  for (const Case& test : {
           Case{[](MemoryFiles& files) { files.links["preferences.json.backup"] = "preferences.json"; },
                "Popup_SaveFailed_samefile"},
           Case{[](MemoryFiles& files) { files.links["game_services.json"] = "preferences.json"; },
                "Popup_SaveFailed_samefile"},
           Case{[](MemoryFiles& files) { files.linkLoops.insert("preferences.json"); }, "Popup_SaveFailed_nowhere"},
       }) {
    SCOPED_TRACE(test.text);
    Enter(RecordAt(7));
    Record().currentStage = 8;
    // Leaves stage 8 in the file and stage 7 in its backup, so the stage read after the restart
    // tells which of the two was used.
    UserData::SaveData();
    auto& files = dynamic_cast<MemoryFiles&>(game->GetFiles());
    test.make(files);
    // Taken after the link is made, so the comparison at the end covers all that the ending game
    // and the new launch might write.
    const auto before = files.contents;
    game->Restart();
    player->WaitFor(Player::kDialog);
    EXPECT_TRUE(Shows(test.text));
    EXPECT_FALSE(Shows("Popup_UnreadableSave_text"));
    EXPECT_EQ(Record().currentStage, test.text == "Popup_SaveFailed_nowhere" ? 7 : 8)
        << "the backup's where the file leads nowhere";
    EXPECT_EQ(files.contents, before);
  }
}

// The progress file is opened before the services file, and is the first to meet the file that they share.
TEST_F(LobbyTest, AProgressFileThatIsALinkToADamagedServicesFileIsNeitherSetAsideNorWrittenThrough) {
  const TemporaryFolder folder;
  Enter(RecordAt(7), {.playerFolder = folder.Path()});
  Record().currentStage = 8;
  UserData::SaveData();
  // Ends the game before the folder is changed by hand, so that it cannot write over the changes.
  game.reset();
  const std::string services = folder.Path() + "/game_services.json";
  std::filesystem::remove(services);
  // The temporary stream closes at the end of this statement, so the text is on the disk before
  // the launch.
  std::ofstream(services) << "not json";
  std::filesystem::remove(folder.Path() + "/preferences.json");
  // A relative target is looked up in the link's own folder, so this leads to the services file
  // beside it.
  std::filesystem::create_symlink("game_services.json", folder.Path() + "/preferences.json");

  Launch({.boot = true, .playerFolder = folder.Path()});
  player->WaitFor(Player::kDialog);
  EXPECT_TRUE(Shows("Popup_SaveFailed_samefile"));
  EXPECT_FALSE(Shows("Popup_UnreadableSave_text"));
  EXPECT_FALSE(Shows("Popup_UnreadableProfile_text"));
  EXPECT_EQ(game->CountLogged("game_services.json and preferences.json lead to one file"), 1);
  EXPECT_EQ(Record().currentStage, 7) << "the backup's";
  Tap({"okButton"});
  // Tries to save while the link stands; what the services file holds afterwards shows whether the
  // save went through it.
  UserData::SaveData();
  game.reset();
  EXPECT_EQ(ReadFile(services), "not json");
  EXPECT_EQ(std::filesystem::read_symlink(folder.Path() + "/preferences.json"), "game_services.json");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()), 3)
      << "the progress file, its backup and the services file";
}

TEST_F(LobbyTest, AProfileThatCannotBeReadIsToldAsSetAside) {
  Enter(RecordAt(7));
  auto& files = dynamic_cast<MemoryFiles&>(game->GetFiles());
  files.contents["game_services.json"] = "not json";
  game->Restart();
  player->WaitFor(Player::kDialog);
  EXPECT_TRUE(Shows("Popup_UnreadableProfile_text"));
  // The unreadable text is kept under a new name, so nothing of the profile is thrown away.
  EXPECT_EQ(files.contents["game_services.json.damaged-1"], "not json");
  Tap({"okButton"});
  game->Restart();
  player->WaitFor(Player::kLobby);
  EXPECT_FALSE(player->IsOn(Player::kDialog)) << "told once";
}

TEST_F(LobbyTest, TheFailedSaveDialogWaitsForTheNoticeOfAnAbsence) {
  Enter(RecordAt(9));
  auto& files = dynamic_cast<MemoryFiles&>(game->GetFiles());
  files.isFull = true;
  game->StayAway(3600);
  player->WaitFor(kOffline);
  game->Run(1);
  EXPECT_FALSE(player->IsOn(Player::kDialog));
  // Closing the earnings bares the lobby, and the failure that was held back is told at last.
  player->Back();
  player->WaitFor(Player::kDialog);
  EXPECT_TRUE(Shows("Popup_SaveFailed_full"));
  EXPECT_FALSE(IsCanvasShown(kOffline));
}

}  // namespace
}  // namespace brakkon
