/*
 * Takes the pictures of the showroom, of one purchase and the unlock screen, and then of the
 * escort slots. Both parts begin a visit of their own from the same record, so the tank bought in
 * the first has not been bought in the second. Within a part the order of taps matters, because a
 * tap needs the screen that the earlier ones left open.
 */
#include "playtest/gallery/gallery.h"
#include "screens/lobby/tank_unlock_ui_controller.h"

namespace brakkon {
namespace {

// Owns the first two stage tanks and the first escort slot, and can afford the cheaper tanks.
UserData MidwayRecord() {
  UserData record = RecordAt(9);
  record.gem = 1200;
  record.adViewCount = 12;
  return record;
}

void ShootShowroom(const GallerySettings& gallery) {
  Visit visit(gallery, MidwayRecord());
  visit.player.Tap("shopButton");
  for (int tank = 0; tank < kTankCount; ++tank) {
    visit.ShootSettled(fmt::format("showroom_{:02}", tank), 1.7);
    if (tank == ToIndex(TankType::Tesla)) {
      visit.player.Tap("gemPurchaseButton");
      visit.ShootSettled("showroom_bought", 0.3);
    }
    visit.player.Tap("rightButton");
  }
  visit.player.Back();
  // Raised through its controller, so that this picture needs neither a tap nor a tank that was
  // really earned.
  TankUnlockUIController::Instance->SetOnUI(TankType::Mammoth);
  visit.ShootSettled("unlocked");
}

void ShootEscortSlots(const GallerySettings& gallery) {
  Visit visit(gallery, MidwayRecord());
  visit.player.Tap("firstSubTankButton");
  visit.ShootSettled("escort_1_empty");
  visit.player.Tap("subTankAddButton");
  visit.ShootSettled("escort_2_in_use");
  visit.player.Tap("rightButton");
  visit.player.Tap("useButton");
  visit.ShootSettled("escort_3_filled");
  visit.player.Tap("secondTankLockedTabButton");
  visit.ShootSettled("escort_4_offer");
  visit.player.Tap("okButton");
  visit.ShootSettled("escort_5_second_slot");
}

const GalleryArea kArea("garage", [](const GallerySettings& gallery) {
  ShootShowroom(gallery);
  ShootEscortSlots(gallery);
});

}  // namespace
}  // namespace brakkon
