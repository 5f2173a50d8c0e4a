/*
 * Sells the lobby's three upgrades, for gold or for a rewarded ad. BuyUpgrade hands over to
 * TakeFreeUpgrade while the row's free badge is active; either way the level rises in the saved
 * record, the rows are redrawn and the purchase is celebrated. RefreshFreeUpgradeUI puts the badge
 * on one row at most, once the saved offer time has passed, and PostponeFreeUpgrade moves that
 * time on.
 */
#include "data/constants.h"
#include "data/localization_parsing_manager.h"
#include "data/user_config.h"
#include "data/user_data.h"
#include "data/utility.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas_particles.h"
#include "platform/ui/text.h"
#include "screens/gold_and_gem_ui_controller.h"
#include "screens/lobby/main_ui_controller.h"
#include "screens/rewarded_ad.h"
#include "screens/run/ad_offer_log.h"

namespace brakkon {
namespace {

constexpr std::array kUpgradeTypes{UpgradeType::Hp, UpgradeType::Attack, UpgradeType::Gold};

UnlimitInt FullPrice(UpgradeType type) {
  return UserConfig::Instance->GetLevelUpCost(type, UserData::Instance->upgradeLevel[type]);
}

std::string StatText(UpgradeType type, int level) {
  const UserConfig& config = *UserConfig::Instance;
  if (type == UpgradeType::Gold) return Utility::GetFloat2String(config.GetGoldMultiplay(level)) + "x";
  return Utility::GetFloatString(type == UpgradeType::Hp ? config.GetHp(level) : config.GetDamage(level));
}

void PostponeFreeUpgrade() { UserData::SetFreeUpgradeTime(DateTime::Now().AddMinutes(UserData::kFreeUpgradeMinutes)); }

}  // namespace

// The talent's fraction comes off the full price: a fraction of 0.2 turns 500 into 400.
UnlimitInt MainUIController::Price(UpgradeType type) {
  return FullPrice(type) * (1 - UserConfig::Instance->GetTalentFraction(TalentType::BargainSale));
}

void MainUIController::RefreshUpgradeButtonUI() {
  for (const UpgradeType type : kUpgradeTypes) {
    const UpgradeRow& row = upgrades[type];
    const int level = UserData::Instance->upgradeLevel[type];
    const UnlimitInt price = Price(type);
    const bool isAffordable = UserData::Instance->unlimitGold >= price;
    row.levelText->text = Localized("Button_upgrade_lv", level);
    row.statText->text = StatText(type, level);
    row.goldCostText->text = price.StrValue();
    row.goldCostText->color = Constants::upgradeButtonTextColor[isAffordable ? 0 : 1];
    row.upgradeAvailableFx->SetActive(isAffordable);
  }
}

void MainUIController::BuyUpgrade(UpgradeType type) {
  if (upgrades[type].freeUpgradeUI->IsActiveSelf()) return TakeFreeUpgrade(type);
  UserData& record = *UserData::Instance;
  const UnlimitInt price = Price(type);
  if (record.unlimitGold < price) return;
  // Needs the balance from before the payment: with 500 gold and a price of 120 it gets 500 and
  // 380, but after the subtraction it would get 380 and 260.
  GoldAndGemUIController::Instance->PlayGoldAction(record.unlimitGold, record.unlimitGold - price);
  record.unlimitGold -= price;
  ++record.upgradeLevel[type];
  // Redraws all three rows, as the gold just spent may put the other two out of reach.
  RefreshUpgradeButtonUI();
  UserData::SaveData();
  Celebrate(type);
}

void MainUIController::TakeFreeUpgrade(UpgradeType type) {
  const auto showTaken = [this, type] {
    RefreshUpgradeButtonUI();
    upgrades[type].freeUpgradeUI->SetActive(false);
    Celebrate(type);
  };
  ShowRewardedAd({.grant = [type] { ++UserData::Instance->upgradeLevel[type]; },
                  .apply = showTaken,
                  .finish = HasAdService() ? PostponeFreeUpgrade : Action()});
}

void MainUIController::Celebrate(UpgradeType type) {
  upgradeSfx->PlayOneShot();
  upgrades[type].boughtFx->Play();
}

void MainUIController::RefreshFreeUpgradeUI() {
  freeUpgradeType = UpgradeType::None;
  // Compares full prices, since the discount scales all three alike. On a tie the earlier type
  // wins: costs of 100, 250 and 250 choose Attack.
  if (UserData::GetFreeUpgradeTime() < DateTime::Now())
    freeUpgradeType = *std::ranges::max_element(kUpgradeTypes, std::less<>(), FullPrice);
  for (const UpgradeType type : kUpgradeTypes) upgrades[type].freeUpgradeUI->SetActive(type == freeUpgradeType);
}

void MainUIController::ExpireFreeUpgrade() {
  if (freeUpgradeType == UpgradeType::None) return;
  PostponeFreeUpgrade();
  // An inactive badge means that the offer was taken, since showTaken switches it off but leaves
  // freeUpgradeType set.
  LogAdOffer("free_levelup", !upgrades[freeUpgradeType].freeUpgradeUI->IsActiveSelf());
}

}  // namespace brakkon
