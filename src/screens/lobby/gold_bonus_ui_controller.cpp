/*
 * Sells two timed gold boosts and keeps their remaining seconds in the user record. Opening the
 * panel refreshes the lock on the ad offer, and Update repeats that about once a second while the
 * canvas is enabled, so the offer comes back after both timers run out.
 */
#include "screens/lobby/gold_bonus_ui_controller.h"

#include "data/constants.h"
#include "data/localization_text_setting.h"
#include "data/user_data.h"
#include "screens/once_a_second.h"
#include "screens/popup_ui_controller.h"
#include "screens/rewarded_ad.h"
#include "screens/wallet.h"

namespace brakkon {
namespace {

// These values index the text arrays and the per-offer constants, so the order must match theirs.
enum Offer { kDouble, kTriple };

}  // namespace

void GoldBonusUIController::BindButtons() {
  OnClick(adButton, [this] { TakeDouble(); });
  OnTap(buyButton, ClickIf([] { return HasGems(Constants::goldBonusCost); }), [this] { BuyTriple(); });
  for (const Offer offer : {kDouble, kTriple}) {
    timeText[offer]->SetReplacedText("*", std::to_string(Constants::goldBonusMin[offer]));
    rewardText[offer]->SetReplacedText("*", offer == kDouble ? "2" : "3");
  }
}

void GoldBonusUIController::SetOnUI() {
  Open();
  RefreshLock();
}

void GoldBonusUIController::Update() {
  if (canvas->Enabled() && OnceASecond(elapsedCheckTime)) RefreshLock();
}

void GoldBonusUIController::RefreshLock() {
  // Either boost locks the ad offer, while the gem offer stays open and can be stacked.
  const bool isBoosted = UserData::Instance->remainDoubleTime > 0 || UserData::Instance->remainTripleTime > 0;
  lockedUI->SetActive(isBoosted);
  adButtonAni->SetActive(!isBoosted);
}

void GoldBonusUIController::TakeDouble() {
  ShowRewardedAd({.grant = [this] {
    UserData::Instance->remainDoubleTime = Constants::goldBonusTime[kDouble];
    RefreshLock();
  }});
}

void GoldBonusUIController::BuyTriple() {
  if (!PayGems(Constants::goldBonusCost, {.countsDown = true, .beforeShop = [this] { CloseUI(); }})) return;
  PopupUIController::Instance->SetOnUI("Popup_PurchaseOK", "Popup_PurchaseOK_txt", "Button_Ok");
  // Adds to what is left: 100 seconds remaining and a bonus of 3600 make 3700.
  UserData::Instance->remainTripleTime += Constants::goldBonusTime[kTriple];
  UserData::SaveData();
}

}  // namespace brakkon
