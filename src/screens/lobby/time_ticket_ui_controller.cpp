/*
 * Opening fixes the pack's index and the gold that it yields; the price is looked up from that
 * index for the tap check and the payment. A purchase pays first, then adds the gold, saves and
 * closes.
 */
#include "screens/lobby/time_ticket_ui_controller.h"

#include "data/constants.h"
#include "data/localization_parsing_manager.h"
#include "data/localization_text_setting.h"
#include "data/user_data.h"
#include "platform/ui/text.h"
#include "screens/sprite_change_controller.h"
#include "screens/wallet.h"

namespace brakkon {

void TimeTicketUIController::BindButtons() {
  OnTap(purchaseButton, ClickIf([this] { return HasGems(Price()); }), [this] { Purchase(); });
}

void TimeTicketUIController::SetOnUI(int goldPurchaseIndex) {
  Open();
  const int hours = Constants::goldPurchaseHour[goldPurchaseIndex];
  currentGoldPurchaseIndex = goldPurchaseIndex;
  // Kept until the purchase, so that the player receives the amount that was shown, even if the
  // income has changed by then.
  currentGoldReward = HoursOfIncome(hours);
  titleText->SetReplacedText("*", std::to_string(hours));
  infoText->SetReplacedText("*", std::to_string(hours));
  packIcon->SetSprite(goldPurchaseIndex);
  rewardText->text = Localized("Shop_Gold_amount", currentGoldReward.StrValue());
  gemCostText->text = std::to_string(Constants::goldPurchaseCost[goldPurchaseIndex]);
}

int TimeTicketUIController::Price() const { return Constants::goldPurchaseCost[currentGoldPurchaseIndex]; }

void TimeTicketUIController::Purchase() {
  // A false result ends the purchase before any gold is added or saved.
  if (!PayGems(Price(), {.countsDown = true, .beforeShop = [this] { CloseUI(); }})) return;
  AddGold(currentGoldReward);
  UserData::SaveData();
  CloseUI();
}

}  // namespace brakkon
