/*
 * Does the lobby chores between runs by tapping buttons by name, and reads the live record to
 * decide which taps are worth making. The chores in RunAll that open a screen return to the lobby
 * before they end, because the next one looks for its buttons there. Tanks are planned first and
 * fetched later: BestTanks lists them, ChooseTanks hands out the places, and TakeFromShowroom buys
 * and selects.
 */
#include "playtest/errands.h"

#include <stdexcept>

#include "data/constants.h"
#include "data/user_config.h"
#include "screens/challenge/daily_challenge.h"
#include "screens/lobby/reward_track.h"
#include "screens/lobby/technology_upgrade_ui_controller.h"
#include "support/records.h"

namespace brakkon {
namespace {

using enum TankType;

// The best first.
constexpr std::array kTankRanking{BattleShip, PhotonCruiser, BlazeTank,    Frost,      Plasma,  Tesla,    MammothMk2,
                                  Mammoth,    Sonic,         DestroyerMk2, GatlingMk2, Gatling, Destroyer};
constexpr std::array kGemTanks{Tesla, Plasma, PhotonCruiser, BattleShip, BlazeTank, Frost};
constexpr std::array kUpgrades{UpgradeType::Attack, UpgradeType::Hp, UpgradeType::Gold};

// Refers to the live record, so a read after a tap sees what the tap changed.
const UserData& Record() { return *UserData::Instance; }

// The best tanks that the player owns, with one more if the gems reach.
std::vector<TankType> BestTanks() {
  std::vector<TankType> tanks;
  int gems = Record().gem;
  for (const TankType tank : kTankRanking) {
    // The Destroyer passes even without its unlock flag, so the list is never empty and
    // ChooseTanks can read its first entry.
    if (!Record().isTankUnlocked[tank] && tank != Destroyer) {
      if (std::ranges::count(kGemTanks, tank) == 0 || gems < Constants::tankUnlockCost[tank]) continue;
      // One planned purchase uses up the budget. With gems for either BattleShip or PhotonCruiser
      // and both locked, only BattleShip joins the list.
      gems = 0;
    }
    tanks.push_back(tank);
  }
  return tanks;
}

std::string UpgradeButton(UpgradeType type) { return fmt::format("MainUIController/upgradeButton{}", ToIndex(type)); }

}  // namespace

void Errands::ComeBackTomorrow(double secondsPlayed) {
  // After 3600 seconds of play, 82800 are left to stay away. More than a day of play would make
  // this negative.
  game.StayAway(DateTime::kSecondsPerDay - secondsPlayed);
  player.Tap("OfflineGoldUIController/adButton");
  player.GoToLobby();
  TakeFreeGems();
}

void Errands::TakeFreeGems() {
  player.Tap("gemShopButton");
  game.Run(1);
  if (Player::CanTap("gemPurchaseButton")) player.Tap("gemPurchaseButton");
  player.GoToLobby();
}

void Errands::RunAll() {
  OpenChests();
  Research();
  // Comes before ChooseTanks, which fills the second escort place only if the slot is already
  // unlocked.
  BuySecondEscortSlot();
  ChooseTanks();
  BuyUpgrades();
  TakeBoost();
}

// On true the challenge has been started and the lobby is left behind. On false the player is in
// the lobby, as a locked level returns before the first tap.
bool Errands::StartChallenge(ModeLevel level) {
  if (!DailyChallenge::IsLevelOpen(level)) return false;
  player.Tap("infiniteModeButton");
  player.Tap(PerModeLevel<const char*>{"easyModeButton", "normalModeButton", "hardModeButton"}[level]);
  constexpr char kPlay[] = "SpecialModeUIController/playButton";
  if (!Player::CanTap(kPlay)) {
    player.GoToLobby();
    return false;
  }
  player.Tap(kPlay);
  return true;
}

void Errands::OpenChests() {
  for (const auto& [tab, track] : {std::pair{"adTabButton", &RewardTrack::AdViews},
                                   {"stageTabButton", &RewardTrack::Stages},
                                   {"modeTabButton", &RewardTrack::Challenges}}) {
    for (int chest = 0; chest < RewardTrack::kChestCount; ++chest) {
      if (!track().CanTake(chest)) continue;
      player.Tap("adGiftButton");
      player.WaitFor("AdGiftUIController");
      if (Player::CanTap(tab)) player.Tap(tab);
      player.Tap(fmt::format("receiveButton{}", chest));
      player.GoToLobby();
    }
  }
}

void Errands::Research() {
  using Screen = TechnologyUpgradeUIController;
  const auto canRoll = [] { return Record().gear >= Screen::Price() && !Screen::OpenTalents().empty(); };
  if (!canRoll()) return;
  player.Tap("technologyButton");
  while (canRoll()) {
    const int rolls = Record().rouletteCount;
    player.Tap("TechnologyUpgradeUIController/upgradeButton");
    // The count rises when a roll is done, and only then can the price and the open talents be
    // judged again. A roll that doesn't finish throws, so the loop can't spin forever.
    if (!game.RunUntil([&] { return Record().rouletteCount > rolls; })) throw std::runtime_error("A roll never ended");
  }
  player.GoToLobby();
}

// Only once the first tank has been bought, which costs as much.
void Errands::BuySecondEscortSlot() {
  if (Record().isSecondSlotUnlock || !Record().isTankUnlocked[Tesla] ||
      Record().gem < Constants::secondSubTankSlotCost) {
    return;
  }
  player.Tap("firstSubTankChangeButton");
  player.Tap("secondTankLockedTabButton");
  player.Tap("PopupUIController/okButton");
  player.GoToLobby();
}

void Errands::ChooseTanks() {
  const std::vector<TankType> tanks = BestTanks();
  if (Record().selectedTankIndex != ToIndex(tanks[0])) {
    player.Tap("shopButton");
    TakeFromShowroom(Record().selectedTankIndex, tanks[0]);
  }
  if (Record().isFirstSlotUnlock && tanks.size() > 1) ChooseEscort(0, tanks[1]);
  if (Record().isSecondSlotUnlock && tanks.size() > 2) ChooseEscort(1, tanks[2]);
}

void Errands::ChooseEscort(int slot, TankType tank) {
  const std::array escorts{Record().firstSubTankIndex, Record().secondSubTankIndex};
  // A tank that already escorts in either slot stays where it is.
  if (std::ranges::count(escorts, ToIndex(tank)) > 0) return;
  const bool isEmpty = escorts[slot] == UserData::kNoSubTank;
  player.Tap(fmt::format("{}SubTank{}Button", slot == 0 ? "first" : "second", isEmpty ? "" : "Change"));
  player.Tap(isEmpty ? "subTankAddButton" : "subTankChangeButton");
  // An empty slot has no tank to start from, so the showroom is counted from index 0.
  TakeFromShowroom(std::max(escorts[slot], 0), tank);
}

// Goes right only and wraps after the last index, so a tank further left is reached the long way
// round. The position is counted here and not read from the screen, so a tap has to move it by
// exactly one.
void Errands::TakeFromShowroom(int shown, TankType tank) {
  for (; shown != ToIndex(tank); shown = (shown + 1) % kTankCount) player.Tap("ShopUIController/rightButton");
  if (tank != Destroyer && !Record().isTankUnlocked[tank]) player.Tap("ShopUIController/gemPurchaseButton");
  player.Tap("useButton");
  player.GoToLobby();
}

// The cheapest first, for as long as a tap buys something. A last tap on each finds the free one.
void Errands::BuyUpgrades() {
  const auto cost = [](UpgradeType type) {
    return ToDouble(UserConfig::Instance->GetLevelUpCost(type, Record().upgradeLevel[type]));
  };
  for (bool bought = true; bought;) {
    // On equal costs the earlier entry of kUpgrades wins. With costs of 50, 30 and 40, Hp is
    // tapped; if that buys nothing the loop ends, as the others cost at least as much.
    const UpgradeType type = std::ranges::min(kUpgrades, {}, cost);
    const int level = Record().upgradeLevel[type];
    player.Tap(UpgradeButton(type));
    bought = Record().upgradeLevel[type] > level;
  }
  for (const UpgradeType type : kUpgrades) player.Tap(UpgradeButton(type));
}

void Errands::TakeBoost() {
  if (Record().remainDoubleTime > 0) return;
  player.Tap("bonusButton");
  player.Tap("GoldBonusUIController/adButton");
  player.GoToLobby();
}

}  // namespace brakkon
