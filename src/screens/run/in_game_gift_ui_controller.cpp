/*
 * Runs the gift box roulette from offer to prize. SetOnUI draws the two abilities and shuffles the
 * row; after the ad, ProcessRandomSelect draws the winner, packs the prize into an action and
 * hands both to the roll with the slots' places. The row order in rewardTypeList ties the steps
 * together, since it sets both where each prize lies and which index the spin must stop on.
 */
#include "screens/run/in_game_gift_ui_controller.h"

#include <algorithm>

#include "battle/in_game_manager.h"
#include "data/constants.h"
#include "data/localization_text_setting.h"
#include "data/user_data.h"
#include "platform/core/random.h"
#include "platform/ui/canvas_particles.h"
#include "screens/ability_button_ui_controller.h"
#include "screens/lobby/main_ui_controller.h"
#include "screens/rewarded_ad.h"
#include "screens/run/ability_pool.h"
#include "screens/run/ad_offer_log.h"
#include "screens/slot_machine_roll.h"
#include "screens/sprite_change_controller.h"
#include "screens/wallet.h"

namespace brakkon {
namespace {

using RewardType = InGameGiftUIController::RewardType;

constexpr EnumArray<RewardType, int> kPercent{6, 3, 1, 5, 10, 15, 30, 30};
constexpr float kMinutesPerHour = 60;

// Walks the weights in enum order, taking each off the ticket until it fits. Ticket 12 goes 12 - 6
// - 3 - 1 = 2, which is below 5, so it gives Gold5Min. The weights add up to 100, so a ticket
// below 100 finds a kind before the table ends.
RewardType DrawReward() {
  int ticket = Random().Range(0, 100);
  int kind = 0;
  while (ticket >= kPercent[kind]) ticket -= kPercent[kind++];
  return static_cast<RewardType>(kind);
}

void PayCurrency(RewardType kind) {
  const int amount = Constants::inGameGiftReward[ToIndex(kind)];
  // Relies on the enum order: gems first, then gold.
  if (kind <= RewardType::GemX10) {
    UserData::Instance->AddGems(amount);
  } else {
    // An amount of 30 pays half an hour's income; the float divisor keeps the fraction from
    // becoming zero.
    UserData::Instance->unlimitGold += HoursOfIncome(1) * (amount / kMinutesPerHour);
  }
  UserData::SaveData();
  // The spin may have outlived its run.
  if (!InGameManager::Instance->IsRunOn()) MainUIController::Instance->RefreshFromRecord();
}

}  // namespace

void InGameGiftUIController::BindButtons() {
  // Stops before Heal and RandomSkill, whose texts SetOnUI sets from the abilities drawn.
  for (int kind = 0; kind <= ToIndex(RewardType::Gold30Min); ++kind) {
    rewardText[kind]->SetReplacedText("*", std::to_string(Constants::inGameGiftReward[kind]));
  }
  OnClick(closeButton, [this] {
    LogAdOffer("giftbox", /*isWatched=*/false);
    CloseUI();
  });
  OnClick(rewardButton, [this] {
    const auto log = [] {
      if (HasAdService()) LogAdOffer("giftbox", /*isWatched=*/true);
    };
    ShowRewardedAd({.screen = this,
                    .grant = log,
                    .finish = [this] { ProcessRandomSelect(); },
                    .saves = false,
                    .stampsOfflineTime = false});
  });
}

void InGameGiftUIController::SetOnUI(int stageIndex, bool includeHeal, Action closeCallback) {
  Open(std::move(closeCallback));
  AbilityPool pool(stageIndex);
  // Heal leaves the pool before either draw, so it can be offered only through `includeHeal`.
  pool.Remove({AbilityType::Heal});
  ability = pool.Draw();
  healAbility = includeHeal ? AbilityType::Heal : pool.Draw();
  rewardText[RewardType::RandomSkill]->ChangeKey(AbilityNameKey(ability));
  skillIconImage->SetSprite(ToIndex(ability));
  rewardText[RewardType::Heal]->ChangeKey(AbilityNameKey(healAbility));
  healIconImage->SetSprite(ToIndex(healAbility));

  Shuffle();
  SetShown(roll->selectedImage, false);
  ShowButtons(true);
}

void InGameGiftUIController::Shuffle() {
  rewardTypeList.clear();
  for (int kind = 0; kind < ToIndex(RewardType::Count); ++kind) {
    // Puts each kind at a random place among those already in the row: the third kind has places 0
    // to 2 to choose from. This leaves every order equally likely.
    rewardTypeList.insert(rewardTypeList.begin() + Random().Range(0, kind + 1), static_cast<RewardType>(kind));
  }
  for (size_t place = 0; place < rewardTypeList.size(); ++place) {
    giftRectTransform[rewardTypeList[place]]->SetPosition({kSlotSpacing * place, 0});
  }
}

void InGameGiftUIController::ShowButtons(bool isShown) {
  SetShown(closeButton, isShown);
  SetShown(rewardButton, isShown);
}

void InGameGiftUIController::ProcessRandomSelect() {
  // Hidden during the spin, so that it can be neither started twice nor closed by its button.
  ShowButtons(false);
  const RewardType rewardType = DrawReward();
  SlotMachineRoll::Plan plan{.grant = Prize(rewardType)};
  for (RewardType kind : rewardTypeList) plan.slots.push_back(giftRectTransform[kind]->Position());
  plan.winner = std::ranges::find(rewardTypeList, rewardType) - rewardTypeList.begin();
  plan.onStop = [this] {
    prizeFx->SetPosition(roll->selectedImage->Position());
    prizeFx->Play();
  };
  // The back key can close the screen under the spin.
  plan.finish = [this, opening = OpenCount()] {
    if (IsOpen() && OpenCount() == opening) CloseUI();
  };
  roll->Roll(std::move(plan));
}

// A spin that outlives its run still pays currency, but an ability belongs to that run alone.
Action InGameGiftUIController::Prize(RewardType rewardType) const {
  if (rewardType < RewardType::Heal) return [rewardType] { PayCurrency(rewardType); };
  // Ability and run are copied when the spin starts, so a later SetOnUI that draws new abilities
  // cannot change this prize.
  return [won = rewardType == RewardType::Heal ? healAbility : ability, run = InGameManager::Instance->CurrentRun()] {
    if (InGameManager::Instance->IsCurrent(run)) GrantAbility(won);
  };
}

}  // namespace brakkon
