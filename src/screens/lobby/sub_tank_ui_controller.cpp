/*
 * Shows the two escort slots and leads to the showroom that fills them. SetSlotUI is the one place
 * that draws a slot: it records the selection, swaps the locked and open tabs and puts the slot's
 * tank on stage. SetOnUI and BuySecondSlot both end in it. Closing restores the main tank and the
 * lobby, while OpenShowroom leaves without doing so.
 */
#include "screens/lobby/sub_tank_ui_controller.h"

#include "arsenal/tank_controller.h"
#include "battle/in_game_manager.h"
#include "data/constants.h"
#include "data/localization_parsing_manager.h"
#include "data/localization_text_setting.h"
#include "data/user_data.h"
#include "screens/lobby/main_ui_controller.h"
#include "screens/lobby/shop_ui_controller.h"
#include "screens/popup_ui_controller.h"
#include "screens/wallet.h"

namespace brakkon {

void SubTankUIController::BindButtons() {
  OnClick(firstTankTabButton, [this] { SetSlotUI(0); });
  OnClick(secondTankTabButton, [this] { SetSlotUI(1); });
  OnTap(secondTankLockedTabButton, ClickIf([] { return HasGems(Constants::secondSubTankSlotCost); }),
        [this] { OfferSecondSlot(); });
  for (Button* button : {subTankAddButton, subTankChangeButton}) OnClick(button, [this] { OpenShowroom(); });
}

void SubTankUIController::SetOnUI(int slotIndex) {
  Open();
  // kLastShownSlot, like any negative value, keeps the previous selection, which is how the
  // showroom returns to the slot it came from.
  SetSlotUI(slotIndex < 0 ? selectedIndex : slotIndex);
}

int SubTankUIController::TankInSlot() const {
  return selectedIndex == 0 ? UserData::Instance->firstSubTankIndex : UserData::Instance->secondSubTankIndex;
}

void SubTankUIController::SetSlotUI(int slotIndex) {
  selectedIndex = slotIndex;
  const bool hasSecondSlot = UserData::Instance->isSecondSlotUnlock;
  // The tab of the slot on show can't be pressed again.
  firstTankTabButton->SetInteractable(slotIndex != 0);
  secondTankTabButton->SetInteractable(slotIndex != 1);
  SetShown(secondTankTabButton, hasSecondSlot);
  SetShown(secondTankLockedTabButton, !hasSecondSlot);

  // The escort poses at full size in the main tank's place.
  const int tankIndex = TankInSlot();
  TankController::Instance->SetOnOffSubTank(false);
  InGameManager::Instance->SelectTank(tankIndex);

  const bool isEmpty = tankIndex < 0;
  subTankInfoUI->SetActive(isEmpty);
  subTankSelectedInfoUI->SetActive(!isEmpty);
  SetShown(subTankAddButton, isEmpty);
  SetShown(subTankChangeButton, !isEmpty);
  // A negative index stands for no tank and must not be cast to a TankType below.
  if (isEmpty) return;
  tankNameText->ChangeKey(TankNameKey(static_cast<TankType>(tankIndex)));
  ShowBuiltInAbilities(abilityUI, static_cast<TankType>(tankIndex));
}

void SubTankUIController::OpenShowroom() {
  // Not CloseUI, which would bring the lobby back.
  ClosePanel();
  RemoveBackHandler();
  ShopUIController::Instance->SetOnUI_SubTank(selectedIndex, TankInSlot());
}

void SubTankUIController::OfferSecondSlot() {
  // Asked before the popup opens, so the confirmation is offered only to a player who has the
  // gems.
  if (!HasGems(Constants::secondSubTankSlotCost)) return ShowNoGemsDialog();
  PopupUIController::Instance
      ->SetOnUI("buy_subslot_title", "buy_subslot_txt", "Button_Yes", [this] { BuySecondSlot(); })
      .SetNegativeButton("Button_No")
      .SetScriptText(Localized("buy_subslot_txt", Constants::secondSubTankSlotCost));
}

void SubTankUIController::BuySecondSlot() {
  AddGems(-Constants::secondSubTankSlotCost);
  UserData::Instance->isSecondSlotUnlock = true;
  UserData::SaveData();
  // Comes after the flag is set, as SetSlotUI reads it to replace the locked tab with the open
  // one.
  SetSlotUI(1);
}

void SubTankUIController::OnClosing() {
  TankController::Instance->SetOnOffSubTank(true);
  // SetSlotUI has put an escort in the main tank's place, so the recorded main tank is selected
  // again.
  InGameManager::Instance->SelectTank(UserData::Instance->selectedTankIndex);
  MainUIController::Instance->SetOnUI();
}

}  // namespace brakkon
