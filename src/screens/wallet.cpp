/*
 * Changes the gems and gold held in the shared UserData record and has the currency bar show each
 * change. A purchase goes through PayGems, which either spends at once or leads by way of the
 * no-gems dialog to the shop.
 */
#include "screens/wallet.h"

#include "data/user_config.h"
#include "data/user_data.h"
#include "screens/gold_and_gem_ui_controller.h"
#include "screens/lobby/gold_shop_ui_controller.h"
#include "screens/lobby/main_ui_controller.h"
#include "screens/popup_ui_controller.h"

namespace brakkon {

bool HasGems(int price) { return UserData::Instance->gem >= price; }

bool PayGems(int price, const GemPayment& payment) {
  if (!HasGems(price)) {
    ShowNoGemsDialog(payment.beforeShop);
    return false;
  }
  int& gem = UserData::Instance->gem;
  if (payment.countsDown) {
    AddGems(-price);
  } else {
    gem -= price;
    GoldAndGemUIController::Instance->SetGemUI(gem);
  }
  return true;
}

void ShowNoGemsDialog(Action beforeShop) {
  // The dialog outlives this call, so the lambda owns the action instead of referring to the
  // parameter.
  const auto visitShop = [beforeShop = std::move(beforeShop)] {
    Call(beforeShop);
    GoldShopUIController::Instance->SetOnUI(/*isGold=*/false);
  };
  PopupUIController::Instance->SetOnUI("Popup_nogems_title", "Popup_nogems_txt", "Button_Yes", visitShop)
      .SetNegativeButton("Button_No");
}

UnlimitInt HoursOfIncome(int hours) {
  return UserConfig::Instance->GetHourGold(hours, UserData::Instance->upgradeLevel[UpgradeType::Gold]);
}

void AddGems(int amount) {
  // Read before the record changes, since the bar counts from the old amount.
  const int before = UserData::Instance->gem;
  UserData::Instance->AddGems(amount);
  GoldAndGemUIController::Instance->PlayGemAction(before, UserData::Instance->gem);
}

void AddGold(UnlimitInt amount) {
  UnlimitInt& gold = UserData::Instance->unlimitGold;
  // Needs the amount from before the addition below, while the upgrade buttons need the one after
  // it.
  GoldAndGemUIController::Instance->PlayGoldAction(gold, gold + amount);
  gold += amount;
  MainUIController::Instance->RefreshUpgradeButtonUI();
}

}  // namespace brakkon
