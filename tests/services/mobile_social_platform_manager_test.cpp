/*
 * Checks sign-in, score and achievement reports, and the catch-up on beaten bosses by driving the
 * manager singleton inside a headless game. A test builds the game first, makes its calls, then
 * advances game time with Step or Run so that scripted replies can reach the callbacks. The
 * storage tests also restart the game and read the profile again, which tells what was stored from
 * what was only held in memory.
 */
#include "services/mobile_social_platform_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "battle/enemy_manager.h"
#include "data/user_data.h"
#include "platform/storage/save_failures.h"
#include "support/headless_game.h"
#include "support/memory_files.h"

namespace brakkon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// What a callback was told, and at which whole second.
using Answers = std::vector<std::pair<bool, long>>;

MobileSocialPlatformManager& Manager() { return MobileSocialPlatformManager::Instance(); }

void Authenticate(Answers& answers) {
  // Holds `answers` by reference and may run long after this call returns, so the vector must live
  // on while the game runs. Rounding to whole seconds hides by how much of a frame an answer came
  // late.
  Manager().Authenticate([&](bool success) { answers.emplace_back(success, std::lround(Time::Elapsed())); });
}

TEST(MobileSocialPlatformManager, SignInReportsTheAnswerAndTheTimeOut) {
  // The time-out falls at 5 s. A success before it silences it, but a refusal at 1 s does not, so
  // that case hears false twice. An answer at 7 s still counts after the time-out has reported
  // false.
  const std::pair<Reply, Answers> kCases[] = {
      {{.delay = 1}, {{true, 1}}},
      {{.succeeds = false, .delay = 1}, {{false, 1}, {false, 5}}},
      {{.delay = 7}, {{false, 5}, {true, 7}}},
      {kNeverAnswered, {{false, 5}}},
  };
  for (const auto& [reply, expected] : kCases) {
    HeadlessGame game({.platform = PlatformKind::Android, .scripts = {.signIn = reply}});
    Answers answers;
    Authenticate(answers);
    // Runs well past both the time-out and the latest reply, so a surplus callback would show up
    // in `answers`.
    game.Run(20);
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(Manager().IsAuthenticated(), reply.succeeds);
  }
}

TEST(MobileSocialPlatformManager, AnEarlierTimeOutReportsToTheLatestCallback) {
  HeadlessGame game({.platform = PlatformKind::Android, .scripts = {.signIn = kNeverAnswered}});
  Answers first;
  Answers second;
  Authenticate(first);
  game.Run(2);
  Authenticate(second);
  game.Run(20);
  EXPECT_THAT(first, IsEmpty());
  // The sign-ins start at 0 s and 2 s, so their time-outs fall at 5 s and 7 s. Both reach the
  // second callback, because it has taken the place of the first.
  EXPECT_THAT(second, ElementsAre(Pair(false, 5), Pair(false, 7)));
}

TEST(MobileSocialPlatformManager, TheDesktopProfileKeepsWhatIsReportedWhileSignedIn) {
  HeadlessGame game;
  std::optional<bool> wasAccepted;
  // Reported before the sign-in, so it has to be refused. Had the 99 been kept, it would beat the
  // 12 expected below.
  Manager().ReportScore(99, "stage", [&](bool success) { wasAccepted = success; });
  Manager().Authenticate({});
  game.Step();
  EXPECT_EQ(wasAccepted, false);

  Manager().ReportScore(12, "stage");
  // A lower score must not replace the 12.
  Manager().ReportScore(7, "stage");
  Manager().ReportProgress("boss");
  // A kill gives no chance to store at the quit, so whatever is found afterwards was stored when
  // it was reported.
  game.Restart(HeadlessGame::Ending::Kill);

  const LocalProfile& profile = game.GetGameServices().Profile();
  EXPECT_TRUE(Manager().IsAuthenticated());
  EXPECT_THAT(profile.bestScores, ElementsAre(Pair("stage", 12)));
  EXPECT_THAT(profile.achievements, ElementsAre("boss"));
}

TEST(MobileSocialPlatformManager, WhatAFullDiskRefusedIsKeptAndStoredOnceThereIsRoom) {
  HeadlessGame game;
  auto& files = dynamic_cast<MemoryFiles&>(game.GetFiles());
  UserData::LoadData();
  Manager().Authenticate({});
  game.Step();
  // Asks the game anew on each call and returns a copy, so no reference to a profile is held
  // across a restart.
  const auto profile = [&] { return game.GetGameServices().Profile(); };

  files.isFull = true;
  Manager().ReportScore(12, "stage");
  Manager().ReportProgress("boss");
  // The refused write does not undo the score in memory.
  EXPECT_THAT(profile().bestScores, ElementsAre(Pair("stage", 12)));
  files.isFull = false;
  game.Restart(HeadlessGame::Ending::Quit);
  EXPECT_THAT(profile().bestScores, ElementsAre(Pair("stage", 12))) << "stored at the quit";
  EXPECT_THAT(profile().achievements, ElementsAre("boss"));

  // A saved game that the player is told has failed is not kept, but the next save still ends the failure.
  UserData::LoadData();
  files.isFull = true;
  Manager().ReportScore(20, "stage");
  std::optional<SavedGameStatus> committed;
  game.GetGameServices().CommitSavedGame({.name = "save_data"}, {}, "", {1, 2},
                                         [&](SavedGameStatus status, const auto&) { committed = status; });
  game.Run(5);
  EXPECT_EQ(committed, SavedGameStatus::InternalError);
  files.isFull = false;
  // Saving the player's record succeeds now, which clears the failure and also stores the score
  // that was waiting.
  UserData::SaveData();
  EXPECT_EQ(Outside().saveFailures->Reason(), WriteError::None);
  // Killed rather than quit, so the 20 can only have been stored by the save above.
  game.Restart(HeadlessGame::Ending::Kill);
  EXPECT_THAT(profile().bestScores, ElementsAre(Pair("stage", 20))) << "stored by the save of the record";
  EXPECT_THAT(profile().savedGames, IsEmpty());
}

TEST(MobileSocialPlatformManager, ASignInCatchesUpOnBeatenBossesOnceTheSpawnerExists) {
  // The catch-up only asks whether there is a spawner, so this one needs no arena.
  struct BareSpawner : EnemyManager {
    void Awake() override { BecomeInstance(); }
  };
  HeadlessGame game({.platform = PlatformKind::Android});
  UserData::LoadData();
  // Signs in at the given stage and takes the reported achievements out of the list, so that each
  // call returns only its own.
  const auto reportedAtStage = [&](int stage) {
    UserData::Instance->currentStage = stage;
    Manager().Authenticate({});
    game.Step();
    return std::exchange(game.GetGameServices().reportedAchievements, {});
  };
  EXPECT_THAT(reportedAtStage(11), IsEmpty());

  NewObject("Spawner").Add<BareSpawner>();
  const Settings& settings = game.settings;
  EXPECT_THAT(reportedAtStage(1), IsEmpty());
  // At stage 11 the bosses of stages 1, 5 and 10 are behind the player. At stage 1 none is, since
  // that stage is still to be won.
  EXPECT_THAT(reportedAtStage(11),
              ElementsAre(settings.dashAchievementId, settings.cubeShooterAchievementId, settings.chaserAchievementId));
  EXPECT_EQ(reportedAtStage(1000).size(), 8u);
}

}  // namespace
}  // namespace brakkon
