/*
 * Checks the panels, dialog, gem payment and rewarded ads that many screens share, on a small
 * scene with two test panels. The fixture builds the managers, loads the user data and then builds
 * the screens, and callbacks write their names into one list so that tests can compare their
 * order. Time moves only when a test runs or steps the game, so what is checked straight after a
 * call happened within it.
 */
#include "scenes/ui/shared_screens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/android_back_button_manager.h"
#include "data/audio_manager.h"
#include "data/localization_parsing_manager.h"
#include "data/user_config.h"
#include "data/user_data.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/queries.h"
#include "scenes/ui/kit.h"
#include "screens/gold_and_gem_ui_controller.h"
#include "screens/popup_ui_controller.h"
#include "screens/rewarded_ad.h"
#include "screens/wallet.h"
#include "support/headless_game.h"

namespace brakkon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Makes Open public, so that tests can open a bare panel with a callback of their own.
class Offer : public Screen<Offer> {
 public:
  using Screen::Open;
};

// The shared screens and two plain panels, with nothing else of the game.
class SharedScreensTest : public testing::Test {
 protected:
  // The platform is a parameter because the ad tests below need Android, where an ad service
  // answers.
  explicit SharedScreensTest(PlatformKind platform = PlatformKind::Desktop) : game({.platform = platform}) {
    Object& managers = NewObject("Managers");
    managers.Add<UserConfig>();
    managers.Add<LocalizationParsingManager>();
    NewObject("BackKey").Add<AndroidBackButtonManager>();
    auto& audio = NewObject("Audio").Add<AudioManager>();
    // One silent source serves both sounds, so that taps and dialogs have something to play.
    audio.buttonSfx = audio.popupSfx = &audio.Owner().Add<AudioSource>();
    UserData::LoadData();
    Instantiate([this](Object&) {
      BuildSharedScreens();
      popping = &AddModal<Offer>("Popping", CanvasOrder::Shop, {.size = {400, 300}}).screen;
      // Unlike the other panel this one does not pop. The reopening test runs both, since each has
      // its own way of opening and closing.
      fading = &AddModal<Offer>("Fading", CanvasOrder::Lobby, {.pops = false}).screen;
    });
    game.Step();
  }

  // Keeps the given pointer and this fixture, so pass string literals and do not let the action
  // outlive the test.
  Action Note(const char* call) {
    return [this, call] { calls.push_back(call); };
  }

  void Press(std::string_view button) {
    // Gives an opening panel time to settle before its button is looked up.
    game.Run(0.3);
    game.Tap(FindButton(button).value().center);
  }

  void ShowAd() {
    // The three notes tell how far a reward got: "grant" alone means that it was paid but the
    // screen did not act on it.
    ShowRewardedAd({.screen = popping, .grant = Note("grant"), .apply = Note("apply"), .finish = Note("finish")});
  }

  HeadlessGame game;
  Offer* popping = nullptr;
  Offer* fading = nullptr;
  std::vector<std::string> calls;
};

TEST_F(SharedScreensTest, APanelOpensAndClosesWhileTheGameIsPaused) {
  // Game time stands still from here, so the animations must run on real time.
  Time::SetScale(0);
  popping->Open(Note("closed"));
  Press("Popping/closeButton");
  // The callback runs with the tap itself. The panel is still visible while it closes, but its
  // button is already out of reach.
  EXPECT_THAT(calls, ElementsAre("closed"));
  EXPECT_TRUE(IsCanvasShown("Popping"));
  EXPECT_FALSE(FindButton("Popping/closeButton"));
  game.Run(0.3);
  EXPECT_FALSE(IsCanvasShown("Popping"));
  // A closed panel must take its Back key handler with it, or a later press would reach a panel
  // that is gone.
  EXPECT_EQ(AndroidBackButtonManager::Instance->HandlerCount(), 0);
}

TEST_F(SharedScreensTest, APanelThatItsOwnCallbackReopensStaysWithTheNewCallback) {
  for (Offer* panel : {popping, fading}) {
    calls.clear();
    panel->Open([&] { panel->Open(Note("second")); });
    game.Run(0.5);
    // Closing runs the first callback, which reopens the panel in the middle of its own closing.
    // The half second that follows would expose a closing animation that still hides it.
    panel->CloseUI();
    game.Run(0.5);
    EXPECT_TRUE(panel->canvas->Enabled());
    EXPECT_EQ(panel->canvasGroup->alpha, 1);
    game.PressBackKey();
    EXPECT_THAT(calls, ElementsAre("second"));
    EXPECT_EQ(AndroidBackButtonManager::Instance->HandlerCount(), 0);
  }
}

TEST_F(SharedScreensTest, TheDialogClosesBeforeItActsAndTheBackKeyChoosesNothing) {
  PopupUIController& dialog = *PopupUIController::Instance;
  dialog.SetOnUI("", "Button_Ok", "Button_Yes", Note("yes")).SetNegativeButton("Button_No", Note("no")).OnClose =
      Note("closed");
  Press("cancelButton");
  EXPECT_THAT(calls, ElementsAre("closed", "no"));

  calls.clear();
  dialog.SetOnUI("Button_No", "Button_Ok", "Button_Yes", Note("replaced"));
  // Replaces a dialog that is still open. Its action must never run, its texts must go, and so
  // must the negative button and the OnClose of the dialog before it.
  dialog.SetOnUI("", "Button_Ok", "Button_Yes", Note("yes"));
  game.Run(0.3);
  EXPECT_THAT(VisibleTexts("PopupUIController"), ElementsAre("OK", "Yes"));
  EXPECT_NEAR(FindButton("okButton").value().center.x, 640, 0.01);
  game.PressBackKey();
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_EQ(AndroidBackButtonManager::Instance->HandlerCount(), 0);
}

TEST_F(SharedScreensTest, GemsArePaidOnlyInFullAndTheBarEndsOnTheRecord) {
  UserData::Instance->gem = 100;
  // One gem short, so nothing is taken and a dialog opens, which the next line dismisses.
  EXPECT_FALSE(PayGems(101));
  Press("cancelButton");
  EXPECT_EQ(UserData::Instance->gem, 100);

  const Text& count = *GoldAndGemUIController::Instance->gemText;
  EXPECT_TRUE(PayGems(100, {.countsDown = true}));
  game.Run(0.5);
  // The shown number falls from 100 to 0 in about a second, so it is near 50 at half time; the
  // tolerance allows for frame steps.
  EXPECT_NEAR(std::stoi(count.text), 50, 4);
  // Gems that arrive during the countdown must not be lost: 100 - 100 + 7 leaves 7 on the bar once
  // it ends.
  UserData::Instance->gem += 7;
  game.Run(0.6);
  EXPECT_EQ(count.text, "7");
}

TEST_F(SharedScreensTest, WithoutAnAdServiceTheRewardComesAtOnce) {
  popping->Open();
  ShowAd();
  // No time has run since the call, so all three steps happened inside it.
  EXPECT_THAT(calls, ElementsAre("grant", "apply", "finish"));
  EXPECT_EQ(UserData::Instance->adViewCount, 1);
  EXPECT_FALSE(IsCanvasShown("LoadingUIController"));
}

class RewardedAdTest : public SharedScreensTest {
 protected:
  RewardedAdTest() : SharedScreensTest(PlatformKind::Android) { popping->Open(); }

  void WaitForAd() {
    // Call this right after ShowAd: the loading screen must already be up, and its disappearance
    // marks the end of the attempt.
    EXPECT_TRUE(IsCanvasShown("LoadingUIController"));
    EXPECT_TRUE(game.RunUntil([] { return !IsCanvasShown("LoadingUIController"); }));
  }
};

TEST_F(RewardedAdTest, OnlyAVideoWatchedToItsEndPays) {
  game.scripts.adIsWatchedToTheEnd = false;
  ShowAd();
  WaitForAd();
  EXPECT_THAT(calls, IsEmpty());

  game.scripts.adIsWatchedToTheEnd = true;
  ShowAd();
  WaitForAd();
  EXPECT_THAT(calls, ElementsAre("grant", "apply", "finish"));
  // The kill takes the scene with it, so the config is created again before the data is loaded. A
  // count of 1 shows that the watched video was saved without an orderly exit and that the skipped
  // one did not count.
  game.Restart(HeadlessGame::Ending::Kill);
  NewObject("UserConfig").Add<UserConfig>();
  UserData::LoadData();
  EXPECT_EQ(UserData::Instance->adViewCount, 1);
}

TEST_F(RewardedAdTest, AFailureEndsInTheNetworkDialog) {
  game.scripts.rewardedLoad = kRefused;
  ShowAd();
  WaitForAd();
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(VisibleTexts("PopupUIController"), Contains(Localized("Popup_Network_Text")));
}

TEST_F(RewardedAdTest, AScreenClosedMeanwhileIsPaidButNotActedOnEvenIfItIsOpenAgain) {
  ShowAd();
  game.PressBackKey();
  EXPECT_FALSE(popping->IsOpen());
  // The panel is open when the ad ends, but this is a new opening. The reward belongs to the
  // earlier one, so the gems or goods are granted while "apply" and "finish" stay out.
  popping->Open();
  WaitForAd();
  EXPECT_THAT(calls, ElementsAre("grant"));
}

}  // namespace
}  // namespace brakkon
