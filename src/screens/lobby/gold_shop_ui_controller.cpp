/*
 * Fills in the shop's cards, scrolls the row to the requested part and runs the wait between free
 * gem ads. The saved time of the next free ad decides everything about that offer: a refresh
 * compares it with the clock and sets the button, the animation, the countdown and the currency
 * bar's dot together. Taking the gems moves that time forward and refreshes again, which starts
 * the next wait.
 */
#include "screens/lobby/gold_shop_ui_controller.h"

#include "data/constants.h"
#include "data/localization_text_setting.h"
#include "data/user_data.h"
#include "data/utility.h"
#include "platform/core/tween.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "screens/gold_and_gem_ui_controller.h"
#include "screens/lobby/time_ticket_ui_controller.h"
#include "screens/once_a_second.h"
#include "screens/rewarded_ad.h"
#include "screens/wallet.h"

namespace brakkon {
namespace {

constexpr float kCardSpacing = 350;
constexpr float kCardY = 43;
constexpr float kContentY = -33;
constexpr int kCardBeforeGems = 2;

}  // namespace

void GoldShopUIController::Awake() {
  Screen::Awake();
  // Update polls only while this button is off, so starting it off gets the first check made even
  // if the shop is never opened.
  gemPurchaseButton->SetInteractable(false);
}

void GoldShopUIController::BindButtons() {
  for (int i = 0; i < std::ssize(goldPacks); ++i) {
    const GoldPack& pack = goldPacks[i];
    for (Button* button : {pack.goldPurchaseButton, pack.goldPurchaseInfoButton}) {
      // The index is captured by value because the handler runs long after the loop has ended.
      OnTap(button, kSilent, [i] { TimeTicketUIController::Instance->SetOnUI(i); });
    }
    pack.goldPriceText->text = std::to_string(Constants::goldPurchaseCost[i]);
    for (LocalizationTextSetting* label : {pack.goldRewardText, pack.goldRewardInfoText}) {
      label->SetReplacedText("*", std::to_string(Constants::goldPurchaseHour[i]));
    }
  }
  OnClick(gemPurchaseButton, [this] { TakeFreeGems(); });
  gemRewardText->text = std::to_string(kFreeGems);
}

void GoldShopUIController::SetOnUI(bool isGold) {
  Open();
  RefreshRemainFreeGemAdTime();
  RefreshScrollUI(isGold);
}

void GoldShopUIController::Update() {
  // Also while the shop is closed, for the dot on the currency bar.
  if (!gemPurchaseButton->IsInteractable() && OnceASecond(elapsedCheckTime)) RefreshRemainFreeGemAdTime();
}

// Cards are placed by their centres: with a margin of 200 and a spacing of 350 they stand at 200,
// 550, 900 and so on. Four cards end at 1250, which makes the content 1450 wide. The goal for gold
// is then -200 and for gems -200 - 900 = -1100, before clamping.
void GoldShopUIController::RefreshScrollUI(bool isGold) {
  for (int i = 0; i < std::ssize(shopItems); ++i) shopItems[i]->SetPosition({kCardMargin + kCardSpacing * i, kCardY});
  Widget& content = *scrollRect->content;
  content.size.x = shopItems.back()->Position().x + kCardMargin;
  content.SetPosition({kCardMargin, kContentY});
  // Dragging is off while the tween moves the content, and its completion turns it back on.
  scrollRect->SetEnabled(false);

  const float goal =
      isGold ? -shopItems.front()->Position().x : -kCardMargin - shopItems[kCardBeforeGems]->Position().x;
  // A second opening within half a second would otherwise leave two tweens moving the same
  // content.
  Tween(content.Owner()).Cancel();
  // It stops at the row's end, rather than running past it and springing back.
  Tween(content.Owner())
      .MoveLocal({scrollRect->Clamp(goal), kContentY, 0},
                 {.duration = 0.5f, .ease = Ease::OutQuad, .realTime = true, .onComplete = [this] {
                    scrollRect->SetEnabled(true);
                  }});
}

void GoldShopUIController::RefreshRemainFreeGemAdTime() {
  // Zero or less means that the time has come.
  const double wait = UserData::GetFreeGemAdTime() - DateTime::Now();
  const bool isAvailable = wait <= 0;
  adActiveAnimation->SetActive(isAvailable);
  notYetAdTimeUI->SetActive(!isAvailable);
  gemPurchaseButton->SetInteractable(isAvailable);
  adTimeText->text = Utility::GetCountdownString(wait);
  GoldAndGemUIController::Instance->SetOnOffGemBonusNoti(isAvailable);
}

void GoldShopUIController::TakeFreeGems() {
  ShowRewardedAd({.grant = [this] {
    AddGems(kFreeGems);
    UserData::SetFreeGemAdTime(DateTime::Now().AddHours(Constants::freeGemAdHour));
    RefreshRemainFreeGemAdTime();
  }});
}

}  // namespace brakkon
