/*
 * Runs the showroom, in which the previewed tank fires at dummies while the player browses, buys
 * or chooses. SetOnUI and SetOnUI_SubTank set the mode and the first tank, StartPreview puts the
 * tank at currIndex on stage, and RefreshTankUI derives every button and label from its unlock
 * state. Browsing changes only currIndex; the record changes in Buy and Choose. OnClosing puts the
 * main tank back and returns to the lobby or to the sub-tank screen, depending on the mode.
 */
#include "screens/lobby/shop_ui_controller.h"

#include "arsenal/tank_controller.h"
#include "arsenal/tank_model_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "battle/enemy_manager.h"
#include "battle/in_game_manager.h"
#include "data/constants.h"
#include "data/localization_text_setting.h"
#include "data/user_data.h"
#include "platform/core/format.h"
#include "platform/ui/text.h"
#include "screens/fill_bar.h"
#include "screens/lobby/main_ui_controller.h"
#include "screens/lobby/sub_tank_ui_controller.h"
#include "screens/wallet.h"

namespace brakkon {
namespace {

using AngleState = InGameCameraController::AngleState;

constexpr float kPreviewDamage = 10;

void MoveViewTo(AngleState view) {
  InGameManager::Instance->SetTankPosToAngleState(view);
  InGameCameraController::Instance->SetAngleState(view);
}

}  // namespace

void ShopUIController::BindButtons() {
  OnClick(leftButton, [this] { Browse(-1); });
  OnClick(rightButton, [this] { Browse(1); });
  OnClick(useButton, [this] { Choose(); });
  OnTap(gemPurchaseButton, ClickIf([this] { return CanBuy(); }), [this] { Buy(); });
  OnTap(noGemButton, kSilent, [] { ShowNoGemsDialog(); });
}

void ShopUIController::SetOnUI(bool isMainTank) {
  Open();
  isMainTankUI = isMainTank;
  // For an escort, SetOnUI_SubTank has set currIndex already. Both it and isMainTankUI must be in
  // place before StartPreview, which reads them.
  if (isMainTank) currIndex = UserData::Instance->selectedTankIndex;
  titleText->ChangeKey(isMainTank ? "Button_shop" : "subtank_setup");
  SetUpDummies();
  StartPreview();
  TankController::Instance->SetOnOffSubTank(false);
  MoveViewTo(AngleState::Shop);
}

void ShopUIController::SetOnUI_SubTank(int subTankSlotIndex, int tankIndex) {
  // An empty slot comes in as a negative index, and the showroom then starts at tank 0.
  currIndex = std::max(0, tankIndex);
  subTankIndex = subTankSlotIndex;
  SetOnUI(/*isMainTank=*/false);
}

void ShopUIController::SetUpDummies() {
  for (EnemyController* dummy : shopDummyEnemy) {
    // The health is far above kPreviewDamage, so that the dummies outlast the preview. They are
    // set up anew at each opening, and OnClosing removes them.
    dummy->SetEnemyInfo(
        {.stageMaxHp = 1e10f, .hp = 1e9f, .tier = 4, .startPos = dummy->Owner().Position(), .direction = kForward});
    EnemyManager::Instance->AddEnemy(dummy);
  }
}

void ShopUIController::StartPreview() {
  InGameManager::Instance->SelectTank(currIndex);
  TankController& tank = *TankController::Instance;
  tank.ResetTankState(AngleState::Shop);
  tank.TankWeapon->SetWeaponInfo(kPreviewDamage);
  tank.TankWeapon->SetShopWeaponCoolTime();
  RefreshTankUI();
}

void ShopUIController::Update() {
  if (!IsOpen()) return;
  // The currency shop opens over the showroom, and may make the price affordable.
  if (UserData::Instance->gem != shownForGems) RefreshTankUI();
  // The aim and the permission to fire are set again at every update, so the preview keeps
  // shooting to the right whatever a reset or a change of tank did to them.
  const TankController& tank = *TankController::Instance;
  tank.TankModel->turretDirection = kRight;
  tank.TankWeapon->SetIsFireEnable(true);
  tank.TankWeapon->Fire();
}

void ShopUIController::Browse(int step) {
  // Resets the outgoing tank; StartPreview does the same for the incoming one after the switch.
  TankController::Instance->ResetTankState(AngleState::Shop);
  // Adding kTankCount keeps the left operand from going negative, as % would then give a negative
  // index. With 10 tanks, a step of -1 from 0 gives 9 % 10 = 9.
  currIndex = (currIndex + step + kTankCount) % kTankCount;
  StartPreview();
}

// The order matters. Destroyer counts as unlocked whatever the record says, a recorded unlock
// beats every kind of lock, and a tank that matches no special case falls through to a gem price.
ShopUIController::UnlockState ShopUIController::StateOf(TankType tank) {
  if (tank == TankType::Destroyer || UserData::Instance->isTankUnlocked[tank]) return UnlockState::Unlocked;
  if (std::ranges::count(Constants::stageUnlockTank, tank) > 0) return UnlockState::Locked_Stage;
  if (tank == TankType::Gatling || tank == TankType::GatlingMk2) return UnlockState::Locked_Ads;
  return tank == TankType::Sonic ? UnlockState::Locked_Mode : UnlockState::Locked_Gem;
}

bool ShopUIController::IsInUse() const {
  const UserData& record = *UserData::Instance;
  return currIndex == record.selectedTankIndex || currIndex == record.firstSubTankIndex ||
         currIndex == record.secondSubTankIndex;
}

void ShopUIController::RefreshTankUI() {
  using enum UnlockState;
  const UserData& record = *UserData::Instance;
  const UnlockState state = StateOf(ShownTank());
  // One table serves all the locks: the number is a gem price, the count of ad views needed, or
  // the figure put into the stage or mode text, depending on the state.
  const int cost = Constants::tankUnlockCost[currIndex];
  // Remembers the balance that the buttons were drawn for; Update redraws when it differs.
  shownForGems = record.gem;
  // Only an escort can be refused as taken. A main tank may be picked even if it is an escort, as
  // Choose then frees its slot.
  const bool isTaken = !isMainTankUI && IsInUse();
  SetShown(useButton, state == Unlocked && !isTaken);
  SetShown(alreadyUseButton, state == Unlocked && isTaken);
  SetShown(gemPurchaseButton, state == Locked_Gem && record.gem >= cost);
  SetShown(noGemButton, state == Locked_Gem && record.gem < cost);
  stageLockedUI->SetActive(state == Locked_Stage || state == Locked_Mode);
  adLockedUI->SetActive(state == Locked_Ads);

  const std::string amount = std::to_string(cost);
  gemCostText->text = nogemCostText->text = amount;
  stageLockedText->ChangeKey(state == Locked_Mode ? "tank_unlock2" : "tank_unlock1");
  stageLockedText->SetReplacedText("*", amount);
  if (state == Locked_Ads) {
    adLockedRequiredText->SetReplacedText("*", amount);
    adLockedText->text = fmt::format("{} / {}", record.adViewCount, cost);
    // 5 views of 20 fill a quarter of the bar.
    adLockedBar->fillAmount = static_cast<float>(record.adViewCount) / cost;
  }

  tankNameText->ChangeKey(TankNameKey(ShownTank()));
  pageText->text = fmt::format("{} / {}", currIndex + 1, kTankCount);
  ShowBuiltInAbilities(abilityUI, ShownTank());
}

bool ShopUIController::CanBuy() const { return HasGems(Constants::tankUnlockCost[currIndex]); }

void ShopUIController::Buy() {
  // Checked again here, so that the purchase itself depends on the gems at hand and not only on
  // which button was drawn.
  if (!CanBuy()) return;
  UserData::Instance->isTankUnlocked[currIndex] = true;
  AddGems(-Constants::tankUnlockCost[currIndex]);
  UserData::SaveData();
  RefreshTankUI();
  Call(onPurchased);
}

void ShopUIController::Choose() {
  UserData& record = *UserData::Instance;
  if (isMainTankUI) {
    record.selectedTankIndex = currIndex;
    // The same tank can't be both main tank and escort: if tank 3 is the first escort and becomes
    // the main tank, the first slot is emptied.
    for (int* escort : {&record.firstSubTankIndex, &record.secondSubTankIndex}) {
      if (*escort == currIndex) *escort = UserData::kNoSubTank;
    }
  } else {
    (subTankIndex == 0 ? record.firstSubTankIndex : record.secondSubTankIndex) = currIndex;
  }
  InGameManager::Instance->SelectSubTank(record.firstSubTankIndex, record.secondSubTankIndex);
  UserData::SaveData();
  // Must come after the record is written, because OnClosing selects the main tank from it.
  CloseUI();
}

void ShopUIController::OnClosing() {
  InGameManager& game = *InGameManager::Instance;
  TankController::Instance->ResetTankState(AngleState::Lobby);
  // The tank on show may be locked or merely browsed, so the recorded main tank always takes its
  // place.
  game.SelectTank(UserData::Instance->selectedTankIndex);
  TankController::Instance->ResetTankState(AngleState::Lobby);
  for (EnemyController* dummy : shopDummyEnemy) dummy->RemoveEnemy();

  game.SetSubTankPosToAngleState();
  if (isMainTankUI) {
    MainUIController::Instance->SetOnUI();
    MoveViewTo(AngleState::Lobby);
    TankController::Instance->SetOnOffSubTank(true);
  } else {
    // The sub-tank screen still holds the slot that the showroom was opened for, and shows the
    // escort just chosen. The escorts stay off here, unlike on the way to the lobby.
    SubTankUIController::Instance->SetOnUI(SubTankUIController::kLastShownSlot);
    MoveViewTo(AngleState::SubTankSelectUI);
  }
}

}  // namespace brakkon
