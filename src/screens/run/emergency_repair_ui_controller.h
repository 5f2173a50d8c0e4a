#pragma once

#include "screens/panel_controller.h"

namespace brakkon {

// Once in a run, offers to revive the destroyed tank for a rewarded ad or for gems.
class EmergencyRepairUIController : public Screen<EmergencyRepairUIController> {
 public:
  // How the offer closed. None is for the run driver.
  enum class RepairType { None, NoRepair, AdView, Repair };

  // `onClose` runs only if the player declines.
  void SetOnUI(Action onClose) { Open(std::move(onClose)); }
  using PanelController::CloseUI;
  void CloseUI(RepairType repairType);
  void BackButtonEvent() override { CloseUI(RepairType::NoRepair); }

  Button* repairButton = nullptr;
  Button* gemRepairButton = nullptr;
  Button* exitButton = nullptr;

 private:
  void BindButtons() override;
  void Revive(RepairType repairType);
};

}  // namespace brakkon
