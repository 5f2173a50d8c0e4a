/*
 * Shows three reward tracks, one per tab, on a shared row of chests and one progress bar.
 * SetUIState redraws everything for a tab and is called on opening, on a tab tap and after a chest
 * is taken. RewardOf alone decides what a chest holds, so the picture, the text and the grant
 * agree. Receiving grants the reward, marks the chest as taken, saves, and then redraws or closes.
 */
#include "screens/lobby/ad_gift_ui_controller.h"

#include "data/constants.h"
#include "data/localization_parsing_manager.h"
#include "data/localization_text_setting.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/ui/canvas_particles.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/fill_bar.h"
#include "screens/gold_and_gem_ui_controller.h"
#include "screens/lobby/main_ui_controller.h"
#include "screens/lobby/tank_facts.h"
#include "screens/sprite_change_controller.h"
#include "screens/wallet.h"

namespace brakkon {
namespace {

// One key per tab, in the order of TabState.
constexpr std::array kTabInfoKeys{"Rewardchest_txt", "gift_1_text", "gift_2_text"};
// A chest's mark fills during this last share of the bar before it.
constexpr float pointImageFillRatio = 0.036f;

}  // namespace

RewardTrack AdGiftUIController::TrackOf(TabState tab) {
  // Tracks are made afresh at each call and not kept, and their order here must follow TabState.
  return std::array{RewardTrack::AdViews, RewardTrack::Stages, RewardTrack::Challenges}[ToIndex(tab)]();
}

void AdGiftUIController::BindButtons() {
  for (int i = 0; i < std::ssize(tabs); ++i)
    OnTap(tabs[i].button, kSilent, [this, i] { SetUIState(static_cast<TabState>(i)); });
  for (int i = 0; i < std::ssize(chests); ++i) {
    OnTap(chests[i].receiveButton, ClickIf([this, i] { return CanReceive(i); }), [this, i] { Receive(i); });
  }
}

void AdGiftUIController::SetOnUI() {
  Open();
  SetUIState(currentTabState);
}

void AdGiftUIController::OnClosing() { MainUIController::Instance->RefreshAdGiftNotiUI(); }

void AdGiftUIController::SetUIState(TabState tabState) {
  // Set before the chests are drawn, because RewardOf and ShowProgress read the tab from this
  // field.
  currentTabState = tabState;
  for (int i = 0; i < std::ssize(tabs); ++i) {
    const bool isShown = i == ToIndex(tabState);
    // Each tab gets its own dot, so chests waiting on the other two tabs are visible as well.
    tabs[i].notiImage->SetEnabled(TrackOf(static_cast<TabState>(i)).HasChestToTake());
    tabs[i].button->SetInteractable(!isShown);
    tabs[i].selectedUI->SetActive(isShown);
  }
  tabInfoText->ChangeKey(kTabInfoKeys[ToIndex(tabState)]);

  const RewardTrack track = TrackOf(tabState);
  for (int i = 0; i < std::ssize(chests); ++i) {
    const Chest& chest = chests[i];
    const Reward reward = RewardOf(i);
    chest.rewardImage->SetSprite(ToIndex(reward.prize));
    chest.rewardText->text = Describe(reward);
    chest.requiredCountText->text = std::to_string(track.Threshold(i));
    chest.availableUI->SetActive(track.CanTake(i));
    // A chest that has not been reached shows no received mark, whatever its taken flag says.
    chest.receivedUI->SetActive(i < track.ReachedChests() && track.IsTaken(i));
  }
  ShowProgress(track);
}

void AdGiftUIController::ShowProgress(const RewardTrack& track) {
  const int step = track.ReachedChests();
  // fillAmounts holds the bar's start at index 0 and chest i at index i + 1. The bar runs from the
  // last reached chest towards the next by the track's progress. Once all are reached, std::min
  // makes both ends the same entry, so the bar stays full and the index stays in range.
  const float fill =
      Lerp(fillAmounts[step], fillAmounts[std::min(step + 1, RewardTrack::kChestCount)], track.Progress());
  gaugeFgImage->fillAmount = fill;
  for (int i = 0; i < std::ssize(chests); ++i) {
    // The mark is full when the bar reaches its chest, half full 0.018 before it, and empty from
    // 0.036 before it.
    chests[i].pointImage->style.fillAmount = Clamp01(1 + (fill - fillAmounts[i + 1]) / pointImageFillRatio);
  }

  countText->text = fmt::format("{}/{}", track.Count(), track.Threshold(RewardTrack::kChestCount - 1));
  currentCountText->text->SetEnabled(currentTabState == TabState::AdRewardTab);
  // Reuses the text set above, so countText has to be filled first.
  currentCountText->SetReplacedText("*", countText->text);
}

AdGiftUIController::Reward AdGiftUIController::RewardOf(int chest) const {
  if (currentTabState == TabState::StageRewardTab) return {Prize::Gems, Constants::stageClearGemBonus};
  if (currentTabState == TabState::ModeRewardTab) return {Prize::Gears, Constants::modeClearGearBonus};
  // On the ad tab the last chest holds the first tank still locked, Gatling before GatlingMk2.
  // With both unlocked it falls through to the ordinary reward below.
  if (chest == RewardTrack::kChestCount - 1) {
    const PerTank<bool>& isUnlocked = UserData::Instance->isTankUnlocked;
    if (!isUnlocked[TankType::Gatling]) return {Prize::Gatling};
    if (!isUnlocked[TankType::GatlingMk2]) return {Prize::GatlingMk2};
  }
  // Chests 0, 2 and so on give gold, the odd ones gems. For gold the amount is a number of hours
  // of income, not coins, and both Describe and Grant treat it so.
  return {chest % 2 == 0 ? Prize::Gold : Prize::Gems, Constants::adViewRewardCount[chest]};
}

std::string AdGiftUIController::Describe(const Reward& reward) {
  switch (reward.prize) {
    case Prize::Gold:
      return Localized("Rewardchest_hours", reward.amount);
    case Prize::Gatling:
      return Localized(TankNameKey(TankType::Gatling));
    case Prize::GatlingMk2:
      return Localized(TankNameKey(TankType::GatlingMk2));
    // Gems and gears are shown as a plain number.
    default:
      return std::to_string(reward.amount);
  }
}

void AdGiftUIController::Grant(const Reward& reward) {
  UserData& record = *UserData::Instance;
  switch (reward.prize) {
    case Prize::Gold:
      AddGold(HoursOfIncome(reward.amount));
      break;
    case Prize::Gems:
      AddGems(reward.amount);
      break;
    case Prize::Gears:
      // Gears are added to the record directly, so the currency bar and the technology mark have
      // to be refreshed here. Saving is left to Receive.
      record.gear += reward.amount;
      GoldAndGemUIController::Instance->SetGearUI(record.gear);
      MainUIController::Instance->RefreshTechnologyNotiUI();
      break;
    case Prize::Gatling:
      record.isTankUnlocked[TankType::Gatling] = true;
      break;
    case Prize::GatlingMk2:
      record.isTankUnlocked[TankType::GatlingMk2] = true;
      break;
  }
}

bool AdGiftUIController::CanReceive(int chest) const { return TrackOf(currentTabState).CanTake(chest); }

void AdGiftUIController::Receive(int chest) {
  if (!CanReceive(chest)) return;
  RewardTrack track = TrackOf(currentTabState);
  // The reward is worked out before it is granted: unlocking Gatling changes what RewardOf answers
  // for the last chest.
  Grant(RewardOf(chest));
  chests[chest].receiveFx->Play();
  const bool isCycleOver = track.Take(chest);
  // Saves once, after both the grant and the taken mark, so that the two are stored together.
  UserData::SaveData();
  if (isCycleOver) {
    CloseUI();
  } else {
    // Redraws the chests and the tab dots, which the taken chest has just changed.
    SetUIState(currentTabState);
  }
}

}  // namespace brakkon
