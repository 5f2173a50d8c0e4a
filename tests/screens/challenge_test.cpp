/*
 * Plays the daily challenge through its buttons in a headless game, from the lobby to the result,
 * and checks what a run, a replay or a reroll costs and pays. Tests start from a prepared record
 * and reach the screen by way of the lobby. Restarting kills the game and opens the screen again,
 * so the expectations after it show what had been saved by then.
 */
#include <gtest/gtest.h>

#include <set>

#include "arsenal/tank_controller.h"
#include "battle/in_game_manager.h"
#include "data/constants.h"
#include "data/user_config.h"
#include "screens/challenge/daily_challenge.h"
#include "support/player.h"
#include "support/records.h"

namespace brakkon {
namespace {

constexpr char kScreen[] = "SpecialModeUIController";
constexpr char kFreePlay[] = "SpecialModeUIController/playButton";
constexpr int kPrice = 30;

// Looks the instance up at each call, so that no reference is carried over a restart.
UserData& Record() { return *UserData::Instance; }

void ExpectRunWithTheDaysAbilities(ModeLevel level) {
  const InGameManager& run = *InGameManager::Instance;
  // A failed assertion leaves only this helper, not the test that called it, but it spares the
  // lines below a run that is not there.
  ASSERT_TRUE(run.IsRunOn() && run.IsSpecialMode);
  EXPECT_EQ(run.SpecialModeLevel, level);
  EXPECT_EQ(TankController::Instance->CurrentHp, UserConfig::Instance->GetHp(Record().upgradeLevel[UpgradeType::Hp]));
  for (int i = 0; i < DailyChallenge::kAbilityCount; ++i) {
    // The level's count splits the day's list: with a count of 2, abilities 0 and 1 are selected
    // and the later ones are not.
    EXPECT_EQ(TankController::Instance->IsAbilitySelected(UserData::GetSpecialModeAbility(i)),
              i < UserConfig::Instance->challengeModeSkillCount[level]);
  }
}

struct Challenge {
  explicit Challenge(const UserData& record, PlatformKind platform = PlatformKind::Desktop)
      : game(Saved(record, {.platform = platform})), player(game) {
    Open();
  }

  void Open() {
    player.GoToLobby();
    player.Tap("infiniteModeButton");
    player.WaitFor(kScreen);
  }
  void Restart() {
    game.Restart(HeadlessGame::Ending::Kill);
    Open();
  }
  // Takes the place of a won run. The flag is saved, and the screen is opened again to show the
  // level as used up.
  void MarkEasyCleared() {
    UserData::SetIsSpecialModeClear(ModeLevel::Easy, true);
    UserData::SaveData();
    Open();
  }

  // Declared before the player, which is built from it.
  HeadlessGame game;
  Player player;
};

TEST(Challenge, AClearPaysGearsAndUsesUpThatLevelUntilMidnight) {
  Challenge challenge(RecordAt(11, 300));
  const int gears = Record().gear;
  challenge.player.Tap("hardModeButton");
  EXPECT_FALSE(Player::CanTap(kFreePlay) || Player::CanTap("refreshAdButton"));
  EXPECT_TRUE(Player::Sees("Clear stage 15 to unlock Hard"));
  challenge.player.Tap("easyModeButton");
  challenge.player.Tap(kFreePlay);
  ExpectRunWithTheDaysAbilities(ModeLevel::Easy);
  challenge.player.PlayToResult();
  challenge.game.Run(1);
  ASSERT_TRUE(Player::CanTap("okButton"));
  EXPECT_FALSE(Player::CanTap("retryButton"));

  challenge.Restart();
  EXPECT_EQ(Record().gear, gears + UserConfig::Instance->challengeModeReward[ModeLevel::Easy]);
  EXPECT_FALSE(Player::CanTap(kFreePlay));
  // The clear has used up Easy alone.
  challenge.player.Tap("normalModeButton");
  EXPECT_TRUE(Player::CanTap(kFreePlay));

  const int set = UserData::GetSpecialModeAbilitySetIndex();
  // Moves the clock to ten seconds before midnight: from 18:00:00 that is 21600 - 10 = 21590
  // seconds ahead.
  challenge.game.clock.unixSeconds += DateTime::Today().AddDays(1) - DateTime::Now() - 10;
  challenge.Open();
  challenge.game.Run(15);
  // Midnight has passed with the screen open. The countdown stops at zero, and the level comes
  // back only when the screen is opened again.
  EXPECT_TRUE(Player::Sees("00:00:00"));
  EXPECT_FALSE(Player::CanTap(kFreePlay));
  challenge.Open();
  EXPECT_TRUE(Player::CanTap(kFreePlay));
  const int nextSet = UserData::GetSpecialModeAbilitySetIndex();
  EXPECT_NE(nextSet, set);
  // Another start on the same day must not draw a new set.
  challenge.Restart();
  EXPECT_TRUE(Player::CanTap(kFreePlay));
  EXPECT_EQ(UserData::GetSpecialModeAbilitySetIndex(), nextSet);
}

TEST(Challenge, APaidReplayThatFailsCanBeRetriedAndLeavesTheLevelFree) {
  UserData record = RecordAt(30);
  record.gem = kPrice - 1;
  Challenge challenge(record);
  challenge.MarkEasyCleared();
  challenge.player.Tap("gemPlayButton");
  challenge.player.Tap("cancelButton");
  EXPECT_FALSE(InGameManager::Instance->IsRunOn());
  // Compares the old value, 29, and then adds the one gem that was missing.
  EXPECT_EQ(Record().gem++, kPrice - 1);

  // A tank that neither fires nor moves loses the run.
  challenge.player.shoots = challenge.player.moves = false;
  // Only the first start is paid for. The 30 gems are gone after it, so the retry has to be free.
  for (const char* start : {"gemPlayButton", "retryButton"}) {
    challenge.player.Tap(start);
    ExpectRunWithTheDaysAbilities(ModeLevel::Easy);
    challenge.player.PlayToResult();
  }
  challenge.player.Tap("failedOkButton");
  challenge.player.WaitFor(Player::kLobby);
  challenge.Restart();
  EXPECT_EQ(Record().gem, 0);
  EXPECT_EQ(Record().gear, record.gear);
  // The paid replay has lifted the clear, and failing does not bring it back.
  EXPECT_TRUE(Player::CanTap(kFreePlay));
}

TEST(Challenge, ARerollCostsExactlyItsPriceAndLasts) {
  UserData record = RecordAt(6);
  record.gem = kPrice - 1;
  Challenge challenge(record);
  const int first = UserData::GetSpecialModeAbilitySetIndex();
  const auto reroll = [&] {
    challenge.player.Tap("refreshAdButton");
    challenge.player.Tap("PopupUIController/gemButton");
  };
  // One gem short, so the set stays as it was and there is a dialog to cancel.
  reroll();
  challenge.player.Tap("cancelButton");
  EXPECT_EQ(UserData::GetSpecialModeAbilitySetIndex(), first);
  EXPECT_EQ(Record().gem++, kPrice - 1);

  reroll();
  const int second = UserData::GetSpecialModeAbilitySetIndex();
  EXPECT_NE(second, first);
  challenge.Restart();
  EXPECT_EQ(Record().gem, 0);
  EXPECT_EQ(UserData::GetSpecialModeAbilitySetIndex(), second);
}

TEST(Challenge, OnlyAWatchedVideoBuysARerollOrAReplay) {
  Challenge challenge(RecordAt(6), PlatformKind::Android);
  challenge.MarkEasyCleared();
  // The unwatched pass comes first because it changes nothing and stays on this screen, while the
  // watched one ends inside a run.
  for (const bool isWatched : {false, true}) {
    challenge.game.scripts.adIsWatchedToTheEnd = isWatched;
    const int set = UserData::GetSpecialModeAbilitySetIndex();
    challenge.player.Tap("refreshAdButton");
    challenge.player.Tap("adButton");
    challenge.game.Run(3);
    EXPECT_EQ(UserData::GetSpecialModeAbilitySetIndex() != set, isWatched);
    challenge.player.Tap("adsPlayButton");
    challenge.game.Run(3);
    EXPECT_EQ(InGameManager::Instance->IsRunOn(), isWatched);
    // One view for the reroll and one for the replay.
    EXPECT_EQ(Record().adViewCount, isWatched ? 2 : 0);
  }
}

TEST(Challenge, DrawsSixDifferentAbilitiesFromWhatTheStageAllows) {
  Challenge challenge(RecordAt(4));
  std::set<int> sets;
  // Repeated often enough for all four set indexes to turn up.
  for (int draw = 0; draw < 100; ++draw) {
    DailyChallenge::DrawAbilities();
    sets.insert(UserData::GetSpecialModeAbilitySetIndex());
    std::set<AbilityType> abilities;
    for (int i = 0; i < DailyChallenge::kAbilityCount; ++i) {
      const AbilityType ability = UserData::GetSpecialModeAbility(i);
      ASSERT_TRUE(ability != AbilityType::Heal && Constants::IsAbilityUnlocked(ability, 4));
      // Inserting fails on an ability that this draw already holds.
      ASSERT_TRUE(abilities.insert(ability).second);
    }
  }
  EXPECT_EQ(sets, (std::set{0, 1, 2, 3}));
}

}  // namespace
}  // namespace brakkon
