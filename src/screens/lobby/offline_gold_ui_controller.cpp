/*
 * Pays gold for time away and tells the player of it in a separate step. Credit adds the gold to
 * the record and to the untold totals, which ShowCredited moves into the popup. An ad pays a bonus
 * on the amount in that popup, and closing it plays the gold animation and logs whether the ad was
 * used.
 */
#include "screens/lobby/offline_gold_ui_controller.h"

#include <algorithm>
#include <utility>

#include "data/localization_parsing_manager.h"
#include "data/user_config.h"
#include "data/user_data.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"
#include "screens/fill_bar.h"
#include "screens/gold_and_gem_ui_controller.h"
#include "screens/lobby/main_ui_controller.h"
#include "screens/rewarded_ad.h"
#include "screens/run/ad_offer_log.h"
#include "screens/wallet.h"

namespace brakkon {
namespace {

constexpr int kShortestAbsence = 300;
constexpr int kLongestAbsence = UserConfig::offlineGoldMaxHour * DateTime::kSecondsPerHour;
// What the ad adds, as a multiple of what was earned.
constexpr int kAdBonus = 2;

}  // namespace

void OfflineGoldUIController::BindButtons() {
  OnClick(okButton, [this] { CloseUI(); });
  OnClick(adButton, [this] { TakeBonus(); });
}

void OfflineGoldUIController::Credit(int seconds) {
  // Used up in the same flush as the gold, so that not even a crash pays this absence again, nor counts the play after
  // a short one as time away.
  UserData::SetIsOfflineTimeSaved(false);
  // 299 seconds pay nothing, 300 pay in full proportion.
  if (seconds >= kShortestAbsence) {
    seconds = std::min(seconds, kLongestAbsence);
    const float share = static_cast<float>(seconds) / kLongestAbsence;
    // Half of the longest absence pays half of the income for offlineGoldMaxHour.
    const UnlimitInt gold = UnlimitInt::Lerp(UnlimitInt::Zero, HoursOfIncome(UserConfig::offlineGoldMaxHour), share);
    // Only the time is capped here, to keep the gauge within 1. Two longest absences in a row pay
    // twice, yet show as one full gauge.
    untoldSeconds = std::min(untoldSeconds + seconds, kLongestAbsence);
    untoldGold += gold;
    UserData::Instance->unlimitGold += gold;
  }
  UserData::SaveData();
}

void OfflineGoldUIController::ShowCredited() {
  if (!HasUntold()) return;
  Open();
  isAdView = false;
  // Emptying the totals makes a second call return at HasUntold, so nothing is told twice.
  earnedGold = std::exchange(untoldGold, UnlimitInt::Zero);
  const int seconds = std::exchange(untoldSeconds, 0);
  goldText->text = Localized("Shop_Gold_amount", earnedGold.StrValue());
  timeGaugeFgImage->fillAmount = static_cast<float>(seconds) / kLongestAbsence;
  timeText->text = Localized("Offline_minutes", fmt::format("{}/{}", seconds / DateTime::kSecondsPerMinute,
                                                            kLongestAbsence / DateTime::kSecondsPerMinute));
}

void OfflineGoldUIController::OnClosing() {
  const UnlimitInt gold = UserData::Instance->unlimitGold;
  // The gold was paid long before, so the starting balance is worked out backwards: 1000 now with
  // 200 earned counts up from 800.
  GoldAndGemUIController::Instance->PlayGoldAction(gold - earnedGold, gold);
  MainUIController::Instance->RefreshUpgradeButtonUI();
  LogAdOffer("offline_double", isAdView);
}

void OfflineGoldUIController::TakeBonus() {
  const auto pay = [bonus = earnedGold * kAdBonus] { AddGold(bonus); };
  ShowRewardedAd({.screen = this, .grant = pay, .apply = [this] { isAdView = true; }, .finish = [this] { CloseUI(); }});
}

}  // namespace brakkon
