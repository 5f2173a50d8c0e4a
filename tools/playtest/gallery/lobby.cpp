/*
 * Takes the pictures of the lobby and of the screens that open from it. One visit serves all the
 * parts, so gems, bonuses and time carry over from one part to the next, and their order shapes
 * what the later pictures show. The return to the lobby after each part gives the next one a known
 * screen to tap on.
 */
#include "playtest/gallery/gallery.h"

namespace brakkon {
namespace {

UserData MidwayRecord() {
  UserData record = RecordAt(12);
  record.upgradeLevel = {21, 64, 12};
  record.unlimitGold = UnlimitInt(4.82f, 1);
  // Has to stay below the price of the gold pack that ShootShop tries to buy, which expects to be
  // refused.
  record.gem = 215;
  record.gear = 37;
  record.adViewCount = 12;
  record.isAdViewRewardGet[0] = true;
  record.specialModeClearCount = 4;
  record.isFirstSlotUnlock = record.isSecondSlotUnlock = true;
  record.firstSubTankIndex = ToIndex(TankType::DestroyerMk2);
  return record;
}

void ShootShop(Visit& visit) {
  visit.player.Tap("goldShopButton");
  visit.ShootSettled("shop_gold");
  visit.player.Tap("goldPurchaseButton2");
  visit.ShootSettled("shop_pack");
  visit.player.Tap("purchaseButton");
  visit.ShootSettled("shop_no_gems");
  visit.player.Tap("okButton");
  visit.ShootSettled("shop_gems");
  visit.player.Tap("gemPurchaseButton");
  visit.ShootSettled("shop_gems_taken", 1.5);
}

void ShootChests(Visit& visit) {
  visit.player.Tap("adGiftButton");
  visit.ShootSettled("chests_bonuses");
  visit.player.Tap("stageTabButton");
  visit.player.Tap("receiveButton0");
  visit.ShootSettled("chests_stages", 0.25);
  visit.player.Tap("modeTabButton");
  visit.ShootSettled("chests_challenges", 1.5);
}

void ShootBoost(Visit& visit) {
  visit.player.Tap("bonusButton");
  visit.ShootSettled("boost");
  visit.player.Tap("adButton");
  visit.ShootSettled("boost_running");
}

void ShootOfflineEarnings(Visit& visit) {
  // That is 5700 seconds, an hour and 35 minutes.
  visit.game.StayAway(95 * 60);
  visit.ShootSettled("offline", 1.2);
}

// The offer comes with the return from a run, a quarter of an hour after the last.
void ShootFreeUpgrade(Visit& visit) {
  // The first run gives the second one something to be measured from. The clock jumps by 3600
  // seconds before each, four times the quarter of an hour that is needed.
  for (int run = 0; run < 2; ++run) {
    visit.game.clock.unixSeconds += 3600;
    visit.player.StartRun();
    visit.player.GoToLobby();
  }
  visit.Shoot("free_upgrade");
  visit.player.Back();
  visit.ShootSettled("quit");
}

void ShootLobby(const GallerySettings& gallery) {
  Visit visit(gallery, MidwayRecord());
  visit.Shoot("main");
  for (const auto shoot : {ShootShop, ShootChests, ShootBoost, ShootOfflineEarnings, ShootFreeUpgrade}) {
    shoot(visit);
    visit.player.GoToLobby();
  }
}

const GalleryArea kArea("lobby", ShootLobby);

}  // namespace
}  // namespace brakkon
