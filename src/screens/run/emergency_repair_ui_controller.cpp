/*
 * Turns the offer's buttons and the back key into one of two endings: a watched ad or paid gems
 * lead through Revive, a refusal goes straight to CloseUI, which also logs the choice.
 */
#include "screens/run/emergency_repair_ui_controller.h"

#include "arsenal/tank_controller.h"
#include "data/constants.h"
#include "platform/core/platform.h"
#include "platform/online/analytics.h"
#include "screens/rewarded_ad.h"
#include "screens/run/game_hud_controller.h"
#include "screens/wallet.h"

namespace brakkon {

void EmergencyRepairUIController::BindButtons() {
  OnClick(repairButton, [this] { ShowRewardedAd({.screen = this, .finish = [this] { Revive(RepairType::AdView); }}); });
  OnTap(gemRepairButton, ClickIf([] { return HasGems(Constants::gemRepairCost); }), [this] {
    if (PayGems(Constants::gemRepairCost)) Revive(RepairType::Repair);
  });
  OnTap(exitButton, kSilent, [this] { CloseUI(RepairType::NoRepair); });
}

void EmergencyRepairUIController::Revive(RepairType repairType) {
  TankController::Instance->ProcessEmergencyRepair();
  // Dropped before the close, because the callback is meant for a player who declines.
  OnClose = {};
  CloseUI(repairType);
  GameHudController::Instance->SetOnUI();
}

void EmergencyRepairUIController::CloseUI(RepairType repairType) {
  // Indexed by RepairType: the null for None means nothing is logged, while Repair goes out as
  // "gem".
  constexpr EnumArray<RepairType, const char*, 4> kLoggedNames{nullptr, "none", "adview", "gem"};
  CloseUI();
  if (const char* name = kLoggedNames[repairType])
    Outside().analytics->LogEvent("emergency_repair", "repair_type", name);
}

}  // namespace brakkon
