/*
 * Plays the showroom and the escort slots in a headless game, tapping buttons by name and reading
 * the outcome from the arena, the controllers and the record. A Garage starts the game from a
 * given record and brings the player to the lobby, from where a test opens a screen and browses.
 * Game state is reached through Instance pointers, so the tests build a Garage before they call
 * Record or ShownTanks. Restart kills the game, so the checks after it see what had already been
 * saved.
 */
#include <gtest/gtest.h>

#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "battle/enemy_manager.h"
#include "battle/in_game_manager.h"
#include "data/constants.h"
#include "screens/wallet.h"
#include "support/player.h"
#include "support/records.h"

namespace brakkon {
namespace {

constexpr char kShowroom[] = "ShopUIController";
constexpr char kSlots[] = "SubTankUIController";

UserData& Record() { return *UserData::Instance; }

// The tanks that stand in the arena.
std::vector<int> ShownTanks() {
  std::vector<int> shown;
  for (int tank = 0; tank < kTankCount; ++tank) {
    if (InGameManager::Instance->tanks[tank]->Owner().IsActiveSelf()) shown.push_back(tank);
  }
  return shown;
}

struct Garage {
  explicit Garage(const UserData& record) : game(Saved(record)), player(game) { player.GoToLobby(); }

  // A negative count taps left. One step left of tank 0 wraps round to the last tank.
  void Browse(int steps) {
    for (int step = 0; step < std::abs(steps); ++step) player.Tap(steps < 0 ? "leftButton" : "rightButton");
  }
  void Restart() {
    game.Restart(HeadlessGame::Ending::Kill);
    player.GoToLobby();
  }

  // Must stay above player, whose constructor takes it: members are initialised in the order of
  // their declaration.
  HeadlessGame game;
  Player player;
};

TEST(Showroom, PreviewsEveryTankAndLetsOnlyOwnedOnesBeChosen) {
  UserData record = RecordAt(1);
  record.adViewCount = 12;
  Garage garage(record);
  garage.player.Tap("shopButton");
  // The 12 ads viewed show up in the conditions of tanks 2 and 3. A tank without an entry is not
  // checked for a text.
  const std::map<int, std::string> conditions = {
      {1, "Clear stage 4 to unlock"}, {2, "12 / 50"}, {3, "12 / 100"}, {9, "Unlocked by research"}, {10, "2500"}};
  // The first tap leads from tank 0 to the last one, so the countdown keeps step with the tank on
  // show and ends at 0 again.
  for (int tank = kTankCount - 1; tank >= 0; --tank) {
    SCOPED_TRACE(tank);
    garage.Browse(-1);
    garage.game.Run(2);
    EXPECT_EQ(ShownTanks(), std::vector{tank});
    // After two seconds of preview the target was hit less than a second ago, so the tank does
    // fire. at(0) throws if there is no target.
    EXPECT_LT(EnemyManager::Instance->EnemyList.at(0)->TimeSinceHit(), 1);
    EXPECT_EQ(Player::CanTap("useButton"), tank == 0);
    EXPECT_TRUE(!conditions.contains(tank) || Player::Sees(conditions.at(tank)));
  }

  // Moves off the tank in use, so that leaving has a preview to undo.
  garage.Browse(-1);
  garage.player.Back();
  garage.player.WaitFor(Player::kLobby);
  EXPECT_EQ(ShownTanks(), std::vector{0});
  EXPECT_TRUE(EnemyManager::Instance->EnemyList.empty());
  EXPECT_FALSE(TankController::Instance->TankWeapon->IsFireEnabled);
  EXPECT_FALSE(InGameManager::Instance->IsRunOn());
}

TEST(Showroom, SellsATankForExactlyItsPrice) {
  UserData record = RecordAt(1);
  // One gem short at first; the gem added below makes the exact price, so the purchase has to
  // leave 0.
  record.gem = Constants::tankUnlockCost[TankType::Frost] - 1;
  Garage garage(record);
  garage.player.Tap("shopButton");
  garage.Browse(-1);
  EXPECT_FALSE(Player::CanTap("gemPurchaseButton"));
  garage.player.Tap("noGemButton");
  garage.player.Tap("cancelButton");
  EXPECT_EQ(Record().gem, record.gem);
  EXPECT_FALSE(Record().isTankUnlocked[TankType::Frost]);

  // As the currency shop does, which opens over the showroom.
  AddGems(1);
  garage.player.Tap("gemPurchaseButton");
  garage.Restart();
  EXPECT_EQ(Record().gem, 0);
  garage.player.Tap("shopButton");
  garage.Browse(-1);
  garage.player.Tap("useButton");
  garage.Restart();
  EXPECT_EQ(ShownTanks(), std::vector{ToIndex(TankType::Frost)});
}

TEST(Showroom, ReturnsToTheTankOfARecordLoadedSinceTheStart) {
  UserData record = RichRecord();
  Garage garage(record);
  record.selectedTankIndex = ToIndex(TankType::Plasma);
  // Replaces the record while the lobby already stands, so the showroom has to read the selection
  // anew when it opens.
  UserData::OverwriteData(UserData::ObjectToByteArray(record));
  garage.player.Tap("shopButton");
  EXPECT_EQ(ShownTanks(), std::vector{record.selectedTankIndex});
  garage.Browse(2);
  garage.player.Tap("backButton");
  EXPECT_EQ(ShownTanks(), std::vector{record.selectedTankIndex});
}

TEST(EscortSlots, ATankServesInOnePlaceOnly) {
  Garage garage(RecordAt(9));
  garage.player.Tap("firstSubTankButton");
  EXPECT_TRUE(ShownTanks().empty());
  garage.player.Tap("subTankAddButton");
  garage.player.WaitFor(kShowroom);
  // The showroom opens on tank 0, which is already the main tank and so cannot be an escort too.
  EXPECT_FALSE(Player::CanTap("useButton"));
  garage.player.Back();
  EXPECT_EQ(Record().firstSubTankIndex, UserData::kNoSubTank);

  garage.player.Tap("subTankAddButton");
  garage.Browse(1);
  garage.player.Tap("useButton");
  garage.player.WaitFor(kSlots);
  EXPECT_EQ(ShownTanks(), std::vector{1});
  garage.player.Back();
  EXPECT_EQ(ShownTanks(), std::vector{0});
  EXPECT_NE(TankController::Instance->firstSubTank, nullptr);
  garage.Restart();
  EXPECT_EQ(Record().firstSubTankIndex, 1);

  garage.player.Tap("shopButton");
  // Tank 1 is the escort at this point; choosing it as the main tank has to empty its slot.
  garage.Browse(1);
  garage.player.Tap("useButton");
  EXPECT_EQ(Record().firstSubTankIndex, UserData::kNoSubTank);
  EXPECT_EQ(TankController::Instance->firstSubTank, nullptr);
}

TEST(EscortSlots, SellsTheSecondForExactlyItsPrice) {
  // With one gem missing the gold shop opens and the record keeps its gems; with none missing the
  // slot is unlocked and 0 gems remain.
  for (const int missing : {1, 0}) {
    UserData record = RecordAt(9);
    record.gem = Constants::secondSubTankSlotCost - missing;
    Garage garage(record);
    garage.player.Tap("firstSubTankButton");
    garage.player.Tap("secondTankLockedTabButton");
    garage.player.Tap("okButton");
    garage.game.Run(0.5);
    EXPECT_EQ(Player::IsOn("GoldShopUIController"), missing > 0);
    EXPECT_EQ(Player::CanTap("firstTankTabButton"), missing == 0);
    garage.Restart();
    EXPECT_EQ(Record().isSecondSlotUnlock, missing == 0);
    EXPECT_EQ(Record().gem, missing > 0 ? record.gem : 0);
  }
}

}  // namespace
}  // namespace brakkon
