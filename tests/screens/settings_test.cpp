/*
 * Plays the settings, consent, help and achievement screens the way a player would: a test enters
 * with a chosen record, taps buttons by name, then checks visible texts, saved state or both. Taps
 * in one list run in order, so a button that opens a panel comes before those inside it. Where a
 * value has to outlast the process, the game is restarted or crashed before it is read back.
 * Scripted replies stand in for the platform's sign-in, cloud save, locale and country.
 */
#include <gmock/gmock.h>

#include "arsenal/tank_controller.h"
#include "battle/in_game_manager.h"
#include "data/audio_manager.h"
#include "data/constants.h"
#include "platform/online/local_profile.h"
#include "services/mobile_social_platform_manager.h"
#include "services/platform_cloud_save.h"
#include "support/temporary_folder.h"
#include "visit_test.h"

namespace brakkon {
namespace {

using testing::Contains;
using SettingsTest = VisitTest;

constexpr std::array kPlatforms{PlatformKind::Desktop, PlatformKind::Android, PlatformKind::IPhone};
constexpr char kConsent[] = "GDPR_UIController";

TEST_F(SettingsTest, SwitchesAndLanguageOutlastTheGame) {
  Enter(RecordAt(1));
  // Each switch is tapped once, so the checks after the restart pass only if the flipped values
  // were stored.
  Tap({"settingButton", "bgmButton", "sfxButton", "pushButton"});
  // This launch names no country. The button is reachable in the consent test below, which
  // launches with "FR".
  EXPECT_FALSE(Player::CanTap("gdprButton"));
  Tap({"languageButton", "languageButton5"});
  game->Restart();
  player->GoToLobby();
  EXPECT_TRUE(AudioManager::Instance->IsBgmMute());
  EXPECT_TRUE(AudioManager::Instance->IsSfxMute());
  EXPECT_FALSE(UserData::GetIsPushOnOff());
  EXPECT_EQ(LocalizationParsingManager::Instance->currentLanguage, LanguageType::German);
}

TEST_F(SettingsTest, InKoreanTheReminderSwitchConfirmsWithTodaysDate) {
  Enter(RecordAt(1), {.preferences = {{"LocalizationIndex", ToIndex(LanguageType::Korean)}}});
  // The starting state is read, not assumed. If the switch starts on, the rounds expect the
  // "PushNO" text and then the "PushYes" text; if it starts off, the other way round. Both texts
  // are covered either way, and the switch ends where it began.
  const bool wasOn = UserData::GetIsPushOnOff();
  for (const bool isOn : {!wasOn, wasOn}) {
    Tap({"settingButton", "pushButton"});
    player->WaitFor(Player::kDialog);
    EXPECT_THAT(VisibleTexts(), Contains(Localized(isOn ? "Popup_PushYes" : "Popup_PushNO", "2026-03-02")));
    Tap({"okButton"});
    EXPECT_EQ(UserData::GetIsPushOnOff(), isOn);
    // Leaves the settings panel, because the next round begins with settingButton again.
    player->GoToLobby();
  }
}

TEST_F(SettingsTest, ACopySavedInOneFolderLoadsInAnother) {
  const TemporaryFolder first;
  const TemporaryFolder second;
  UserData record = RichRecord();
  record.selectedTankIndex = ToIndex(TankType::Frost);
  Enter(record, {.playerFolder = first.Path()});
  Tap({"settingButton", "iosAuthenticateButton", "saveButton"});
  player->WaitFor(Player::kDialog);
  EXPECT_TRUE(Shows("Popup_Saveok"));
  // This file is all that passes from the first folder to the second, so the copy must travel
  // inside it. A missing file makes value() throw and ends the test here.
  const std::string profile = game->GetFiles().Read("game_services.json").value();

  // The preference makes this game sign in by itself, which is why loadButton can be tapped below
  // without an authenticate button before it.
  Enter(RecordAt(1), {.playerFolder = second.Path(), .preferences = {{"IsAutoSocialAuthenticate", 1}}});
  EXPECT_EQ(game->GetFiles().Write("game_services.json", profile), WriteError::None);
  // The profile was written beneath a running game, so a new launch is needed to pick it up.
  Crash();
  Tap({"settingButton", "loadButton", "okButton"});
  game->Run(1);
  EXPECT_TRUE(Shows("Popup_Loadok"));
  EXPECT_THAT(VisibleTexts(Player::kLobby), Contains(Localized("Stage_title", record.currentStage)));
  // Compares pointers: the tank in play must be the very object that stands at the saved index.
  EXPECT_EQ(TankController::Instance, InGameManager::Instance->tanks[record.selectedTankIndex]);
  // Ends the game abruptly, so the loaded gems count only if they had already been stored.
  Crash();
  EXPECT_EQ(Record().gem, record.gem);
}

TEST_F(SettingsTest, ASnapshotThatIsNoRecordChangesNothing) {
  Enter(RecordAt(7), {.platform = PlatformKind::Android});
  // Writes to the service directly, since the save button would store a real record. The content
  // is forty bytes of the same value; that 7 has nothing to do with stage 7.
  PlatformCloudSave::Instance().SaveToCloud(Constants::iCloudSaveDataKey, Bytes(40, 7), /*autoLogin=*/true);
  game->Run(1);
  Tap({"settingButton", "loadButton", "okButton"});
  game->Run(1);
  EXPECT_TRUE(Shows("Popup_Loadno"));
  EXPECT_EQ(Record().currentStage, 7);
}

TEST_F(SettingsTest, AfterAFailedProbeASaveAsksFirst) {
  // Sign-in works here and only the opening of the saved game is refused. The game therefore
  // cannot tell whether a copy exists, asks before saving, and fails after the player agrees.
  Enter(RecordAt(1), {.platform = PlatformKind::Android, .scripts = {.openSavedGame = kRefused}});
  Tap({"settingButton", "aosAuthenticateButton", "saveButton"});
  player->WaitFor(Player::kDialog);
  EXPECT_TRUE(Shows("Popup_Save_Text2"));
  Tap({"okButton"});
  game->Run(1);
  EXPECT_TRUE(Shows("Popup_Saveno"));
}

TEST_F(SettingsTest, ASignInThatFailsOrComesLateEndsTheWaitAndSignsInNextTime) {
  struct Case {
    PlatformKind platform;
    Reply signIn;
    bool explainsFailure;
  };
  // Both platforms are refused once, and the iPhone alone explains it in a dialog. The third reply
  // succeeds but takes 7 seconds, longer than the game waits.
  for (const Case& c : {Case{PlatformKind::IPhone, kRefused, true},
                        {PlatformKind::Android, kRefused, false},
                        {PlatformKind::Android, {.delay = 7}, false}}) {
    SCOPED_TRACE(c.signIn.delay);
    Enter(RecordAt(3), {.platform = c.platform, .scripts = {.signIn = c.signIn}});
    Tap({"settingButton", c.platform == PlatformKind::Android ? "aosAuthenticateButton" : "iosAuthenticateButton"});
    // Long enough for the loading screen to give up, yet short of the 7 second reply.
    game->Run(5.5);
    EXPECT_FALSE(IsCanvasShown("LoadingUIController"));
    // The wish to sign in is kept even though this attempt brought nothing, so a later launch can
    // try again.
    EXPECT_TRUE(UserData::GetIsAutoSocialAuthenticate());
    EXPECT_EQ(Shows("Popup_Gamecenter_txt"), c.explainsFailure);
    EXPECT_FALSE(Player::CanTap("saveButton"));
    if (!c.signIn.succeeds) continue;

    // 5.5 + 2 = 7.5 seconds, so the late reply has now arrived. It still signs the player in:
    // saving becomes possible, while loading stays closed and the date shows dashes until a first
    // copy exists.
    game->Run(2);
    EXPECT_FALSE(Player::CanTap("loadButton"));
    EXPECT_TRUE(Player::Sees("----/--/-- --:--:--"));
    Tap({"saveButton"});
    player->WaitFor(Player::kDialog);
    EXPECT_TRUE(Shows("Popup_Saveok"));
    Tap({"okButton"});
    EXPECT_TRUE(Player::CanTap("loadButton"));
    EXPECT_FALSE(Player::Sees("----/--/-- --:--:--"));
  }
}

TEST_F(SettingsTest, TheHelpPagesAlwaysStartAtTheFirst) {
  Enter(RecordAt(1));
  // Leaves the help on its third page, so reopening it would show a wrong page if the position
  // were kept.
  Tap({"settingButton", "howToPlayButton", "nextButton", "nextButton"});
  player->Back();
  Tap({"howToPlayButton"});
  EXPECT_TRUE(Shows("Help_move_title"));
  EXPECT_FALSE(Shows("Help_split_title"));
  // Four steps from the first page reach the fifth and last, where the next button gives way to
  // the finish button.
  Tap({"nextButton", "nextButton", "nextButton", "nextButton"});
  EXPECT_FALSE(Player::CanTap("nextButton"));
  Tap({"finishButton"});
  game->Run(0.5);
  EXPECT_FALSE(IsCanvasShown("TutorialUIController"));
}

TEST_F(SettingsTest, TheDesktopShowsItsOwnAchievementsAndBestStage) {
  Enter(RecordAt(11, 400));
  Tap({"aosAchievementButton"});
  player->WaitFor("AchievementUIController");
  player->GoToLobby();
  // The record enters at stage 11, and the leaderboard must name stage 12 after this run.
  player->StartRun();
  player->PlayToResult();
  player->GoToLobby();
  Tap({"aosAchievementButton"});
  game->Run(0.5);
  EXPECT_THAT(VisibleTexts("AchievementUIController"), Contains("3/8"));
  player->GoToLobby();
  Tap({"aosRankingButton"});
  game->Run(0.5);
  EXPECT_THAT(VisibleTexts("LeaderboardUIController"), Contains(Localized("Stage_title", 12)));
}

// The screen opens as the sign-in answers, and the bosses beaten while signed out are reported just after.
TEST_F(SettingsTest, TheAchievementsOpenedBySigningInShowEveryBeatenBoss) {
  struct Case {
    int stage;
    Reply signIn;
    bool isUnlockedElsewhere = false;  // A profile that already holds every medal, signed out.
    const char* shown;
  };
  // The replies come at once, after 1 second and after 7. The last case has a record at stage 1,
  // so its full count can come only from the profile written below.
  const Case kCases[] = {
      {.stage = 36, .signIn = {}, .shown = "8/8"},
      {.stage = 36, .signIn = {.delay = 7}, .shown = "8/8"},
      {.stage = 11, .signIn = {.delay = 1}, .shown = "3/8"},
      {.stage = 1, .signIn = {}, .isUnlockedElsewhere = true, .shown = "8/8"},
  };
  for (const Case& test : kCases) {
    Enter(RecordAt(test.stage), {.scripts = {.signIn = test.signIn}});
    if (test.isUnlockedElsewhere) {
      LocalProfile profile;
      for (const std::string& id : MobileSocialPlatformManager::BossAchievementIds()) profile.achievements.insert(id);
      EXPECT_EQ(game->GetFiles().Write("game_services.json", profile.Write()), WriteError::None);
      // The profile is read by a new launch, not by the game that was running when it was written.
      Crash();
    }
    Tap({"aosAchievementButton"});
    player->WaitFor("AchievementUIController");
    EXPECT_THAT(VisibleTexts("AchievementUIController"), Contains(test.shown)) << test.stage;
    // The second opening finds the player already signed in and must show the same count.
    player->GoToLobby();
    Tap({"aosAchievementButton"});
    game->Run(0.5);
    EXPECT_THAT(VisibleTexts("AchievementUIController"), Contains(test.shown)) << "opened again";
  }
}

TEST_F(SettingsTest, KoreanTermsNeedBothTicksAndTheDatedConfirmation) {
  for (const PlatformKind platform : kPlatforms) {
    Launch({.platform = platform, .boot = true, .scripts = {.locale = "ko_KR", .country = "KR"}});
    Tap({"policyAgreeButton"});
    EXPECT_FALSE(UserData::GetIsPushOnOff());
    Tap({"termAgreeButton"});
    player->WaitFor(Player::kDialog);
    EXPECT_THAT(VisibleTexts(), Contains(Localized("Popup_PushYes", "2026-03-02")));
    // Backing out of the dated dialog agrees to nothing, although both boxes were tapped.
    player->Back();
    EXPECT_FALSE(UserData::GetIsPolicyAgree());
    // The terms box is still ticked after Back. The first tap clears it, the second ticks it and
    // brings the dialog back, and okButton confirms.
    Tap({"termAgreeButton", "termAgreeButton", "okButton"});
    EXPECT_TRUE(UserData::GetIsPushOnOff());
    game->Restart();
    // Reaching the lobby without a tap shows that the agreement was stored.
    player->WaitFor(Player::kLobby);
  }
}

TEST_F(SettingsTest, ConsentInTheEuIsAskedUntilGivenAndCanBeTakenBack) {
  for (const PlatformKind platform : kPlatforms) {
    Launch({.platform = platform, .boot = true, .scripts = {.country = "FR"}});
    player->WaitFor(kConsent);
    // The first request offers no refusal; the Back key leaves the game instead.
    EXPECT_FALSE(Player::CanTap("disagreeButton"));
    player->Back();
    EXPECT_TRUE(game->GetEngine().QuitRequested());

    // The restart also clears the quit request made by Back, which the check after the withdrawal
    // relies on for Desktop and iPhone.
    game->Restart();
    Tap({"agreeButton", "settingButton", "gdprButton"});
    // Opened from the settings, the same screen just closes on Back. The settings stay open
    // beneath it, so the next list starts at gdprButton.
    player->Back();
    EXPECT_FALSE(IsCanvasShown(kConsent));
    Tap({"gdprButton", "disagreeButton", "okButton"});
    EXPECT_FALSE(UserData::GetIsAgreeGDPR());
    // Withdrawing consent quits on Android, which then needs a restart. The other platforms carry
    // on in the same launch, and all of them must ask again before the lobby.
    EXPECT_EQ(game->GetEngine().QuitRequested(), platform == PlatformKind::Android);
    if (platform == PlatformKind::Android) game->Restart();

    game->Run(0.5);
    EXPECT_FALSE(Player::IsOn(Player::kLobby));
    Tap({"agreeButton"});
    player->WaitFor(Player::kLobby);
    EXPECT_TRUE(UserData::GetIsAgreeGDPR());
  }
}

}  // namespace
}  // namespace brakkon
