/*
 * Plays the research screen in a headless game started from a saved record with a chosen number of
 * gears. Lab saves that record, launches the game and goes to the lobby; Open then enters the
 * screen, and Roll starts a roll and waits it out. The tests edit the live record before a tap and
 * read gears, levels and the cloud snapshot afterwards, some of them after a killed restart.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "data/constants.h"
#include "data/user_config.h"
#include "services/platform_cloud_save.h"
#include "support/player.h"
#include "support/records.h"

namespace brakkon {
namespace {

constexpr double kLongerThanARoll = 10;

UserData& Record() { return *UserData::Instance; }

// Without a start value std::reduce begins at zero. A sum that is one higher shows a grant,
// whichever talent was drawn.
int TotalLevels() { return std::reduce(Record().talentLevelList.begin(), Record().talentLevelList.end()); }

struct Lab {
  explicit Lab(int gears, PlatformKind platform = PlatformKind::Desktop)
      : game(Saved(WithGears(gears), {.platform = platform})), player(game) {
    player.GoToLobby();
  }

  static UserData WithGears(int gears) {
    UserData record = RecordAt(8);
    record.gear = gears;
    return record;
  }
  void Open() {
    player.Tap("technologyButton");
    player.WaitFor("TechnologyUpgradeUIController");
  }
  void Roll() {
    player.Tap("upgradeButton");
    game.Run(kLongerThanARoll);
  }

  HeadlessGame game;
  Player player;
};

// Both cases at 30 rolls fit a capped price of 50 less one gear per Recycle level: 50 - 2 = 48,
// and 50 - 5 = 45 for level 100.
TEST(Research, TakesExactlyThePriceWhichRisesToItsCap) {
  struct Case {
    int rolls, recycle, price;
  };
  // A level saved past the talent's highest, five, takes off no more than five.
  for (const Case& c : {Case{0, 0, 1}, Case{1, 1, 4}, Case{30, 2, 48}, Case{30, 100, 45}}) {
    SCOPED_TRACE(c.rolls);
    // One gear short, so the button must be dead; the gear added below makes the price exact and
    // the balance end at zero.
    Lab lab(c.price - 1);
    Record().rouletteCount = c.rolls;
    Record().talentLevelList[TalentType::Recycle] = c.recycle;
    lab.Open();
    EXPECT_FALSE(Player::CanTap("upgradeButton"));
    EXPECT_TRUE(Player::Sees(fmt::format("x{}", c.price)));

    lab.player.Back();
    ++Record().gear;
    lab.Open();
    lab.Roll();
    lab.game.Restart(HeadlessGame::Ending::Kill);
    lab.player.GoToLobby();
    EXPECT_EQ(Record().gear, 0);
    EXPECT_EQ(Record().rouletteCount, c.rolls + 1);
    EXPECT_EQ(TotalLevels(), c.recycle + 1);
  }
}

TEST(Research, TheLastTalentUnlocksItsTankAndCompletesTheScreen) {
  Lab lab(500);
  Record().talentLevelList = UserConfig::Instance->technologyMaxLevel;
  // With the rest at their maximum, this is the one talent the roll can draw.
  Record().talentLevelList[TalentType::EarthquakeTank] = 0;
  Record().rouletteCount = TotalLevels();
  lab.Open();
  lab.Roll();
  EXPECT_EQ(Record().talentLevelList, UserConfig::Instance->technologyMaxLevel);
  EXPECT_TRUE(Record().isTankUnlocked[TankType::Sonic]);
  // The price is at most 50 of the 500 gears, so it is the lack of talents that disables the
  // button.
  EXPECT_FALSE(Player::CanTap("upgradeButton"));
  EXPECT_TRUE(Player::Sees("All research is complete"));
  lab.game.Restart(HeadlessGame::Ending::Kill);
  lab.player.GoToLobby();
  EXPECT_TRUE(Record().isTankUnlocked[TankType::Sonic]);
  EXPECT_EQ(Record().talentLevelList, UserConfig::Instance->technologyMaxLevel);
}

TEST(Research, ARollOutlastsTheScreenAndAllowsNoSecond) {
  Lab lab(100);
  lab.Open();
  lab.player.Tap("upgradeButton");
  lab.player.Back();
  lab.Open();
  EXPECT_FALSE(Player::CanTap("upgradeButton"));
  EXPECT_TRUE(Player::Sees("Researching..."));
  lab.player.Back();
  lab.game.Run(kLongerThanARoll);
  // The first roll costs 1 gear, so 99 left and a single level show one payment and one grant.
  EXPECT_EQ(Record().gear, 99);
  EXPECT_EQ(TotalLevels(), 1);
}

TEST(Research, GrantsNothingWhenTheGearsHaveGoneMeanwhile) {
  Lab lab(100);
  lab.Open();
  lab.player.Tap("upgradeButton");
  // Swaps the record in mid-roll for one without gears; the balance has to be checked again at the
  // grant, not just at the tap.
  UserData::OverwriteData(UserData::ObjectToByteArray(Lab::WithGears(0)));
  lab.game.Run(kLongerThanARoll);
  EXPECT_EQ(Record().gear, 0);
  EXPECT_EQ(TotalLevels(), 0);
}

TEST(Research, ExplainsATalentAtItsLevel) {
  Lab lab(0);
  lab.Open();
  for (const auto& [level, text] : {std::pair{3, "Bosses take 15% more damage."}, {0, "Bosses take more damage."}}) {
    Record().talentLevelList[TalentType::GiantKiller] = level;
    lab.player.Tap("talentButton1");
    lab.player.WaitFor("TalentInfoUIController");
    EXPECT_TRUE(Player::Sees(text)) << text;
    lab.player.Tap("okButton");
  }
}

TEST(Research, ItsSilentSaveNeverReplacesABetterOrUnreadableSnapshot) {
  struct Case {
    const char* name;
    // Of the snapshot's record; 0 for bytes that are no record, -1 for no snapshot.
    int stage;
    bool isReplaced;
    bool readFails = false;
  };
  for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::IPhone}) {
    // Lab's own record is at stage 8, so a snapshot of stage 8 may be replaced and one of stage 9
    // may not.
    for (const Case& c : {Case{"none", -1, true}, Case{"as far", 8, true}, Case{"further", 9, false},
                          Case{"no record", 0, false}, Case{"out of reach", 1, false, true}}) {
      if (c.readFails && platform == PlatformKind::IPhone) continue;
      SCOPED_TRACE(c.name);
      Lab lab(1, platform);
      PlatformCloudSave& cloud = PlatformCloudSave::Instance();
      const auto load = [&] {
        Bytes loaded;
        cloud.LoadFromCloud(Constants::iCloudSaveDataKey, /*autoLogin=*/true, [&](const Bytes& b) { loaded = b; });
        lab.game.Run(1);
        return loaded;
      };
      const Bytes snapshot = c.stage > 0 ? UserData::ObjectToByteArray(RecordAt(c.stage)) : ToBytes("scribble");
      if (c.stage >= 0) cloud.SaveToCloud(Constants::iCloudSaveDataKey, snapshot, /*autoLogin=*/true);
      load();

      // Reads fail just for the roll and its save, so that the final load can still fetch what the
      // cloud holds.
      lab.game.scripts.readSavedGame.succeeds = !c.readFails;
      lab.Open();
      lab.Roll();
      lab.game.scripts.readSavedGame.succeeds = true;
      EXPECT_EQ(load(), c.isReplaced ? UserData::ObjectToByteArray(Record()) : snapshot);
    }
  }
}

}  // namespace
}  // namespace brakkon
