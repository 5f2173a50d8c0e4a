#pragma once

#include "screens/lobby/tank_facts.h"
#include "screens/panel_controller.h"

namespace brakkon {

class LocalizationTextSetting;

// The two escort slots, in the lobby's place: the tank in each, the way to the showroom to change it, and the purchase
// of the second slot.
class SubTankUIController : public Screen<SubTankUIController> {
 public:
  static constexpr int kLastShownSlot = -1;

  void SetOnUI(int slotIndex);
  void SetSlotUI(int slotIndex);

  Button* firstTankTabButton = nullptr;
  Button* secondTankTabButton = nullptr;
  Button* secondTankLockedTabButton = nullptr;
  Button* subTankAddButton = nullptr;
  Button* subTankChangeButton = nullptr;
  // For an empty slot, and for a filled one.
  Object* subTankInfoUI = nullptr;
  Object* subTankSelectedInfoUI = nullptr;
  LocalizationTextSetting* tankNameText = nullptr;
  BuiltInAbilityUI abilityUI{};

 private:
  void BindButtons() override;
  void OnClosing() override;
  void OpenShowroom();
  void OfferSecondSlot();
  void BuySecondSlot();
  int TankInSlot() const;

  int selectedIndex = 0;
};

}  // namespace brakkon
