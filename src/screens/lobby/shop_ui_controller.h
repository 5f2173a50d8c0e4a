#pragma once

#include <vector>

#include "screens/lobby/tank_facts.h"
#include "screens/panel_controller.h"

namespace brakkon {

class EnemyController;
class FillBar;
class LocalizationTextSetting;
class Text;

// The showroom: one tank at a time fires at dummies, with its abilities and its price or what unlocks it. It takes the
// lobby's place to choose the main tank, or the sub-tank screen's to choose an escort.
class ShopUIController : public Screen<ShopUIController> {
 public:
  enum class UnlockState { Unlocked, Locked_Ads, Locked_Stage, Locked_Gem, Locked_Mode };

  void SetOnUI(bool isMainTank);
  // `tankIndex` is the tank in the slot; negative when it is empty.
  void SetOnUI_SubTank(int subTankSlotIndex, int tankIndex);
  void RefreshTankUI();

  void Update() override;

  Button* leftButton = nullptr;
  Button* rightButton = nullptr;
  LocalizationTextSetting* titleText = nullptr;
  LocalizationTextSetting* tankNameText = nullptr;
  Text* pageText = nullptr;
  Object* stageLockedUI = nullptr;
  LocalizationTextSetting* stageLockedText = nullptr;
  Object* adLockedUI = nullptr;
  LocalizationTextSetting* adLockedRequiredText = nullptr;
  Text* adLockedText = nullptr;
  FillBar* adLockedBar = nullptr;
  Button* useButton = nullptr;
  Button* alreadyUseButton = nullptr;
  Button* gemPurchaseButton = nullptr;
  Text* gemCostText = nullptr;
  Button* noGemButton = nullptr;
  Text* nogemCostText = nullptr;
  BuiltInAbilityUI abilityUI{};
  std::vector<EnemyController*> shopDummyEnemy;
  // Celebrates a purchase.
  Action onPurchased;

 private:
  static UnlockState StateOf(TankType tank);

  void BindButtons() override;
  void OnClosing() override;
  void SetUpDummies();
  void StartPreview();
  void Browse(int step);
  // Whether the tank on show can be bought with the gems at hand: it decides both the click and the purchase.
  bool CanBuy() const;
  void Buy();
  void Choose();
  bool IsInUse() const;
  TankType ShownTank() const { return static_cast<TankType>(currIndex); }

  int currIndex = 0;
  int shownForGems = 0;
  bool isMainTankUI = true;
  // The slot whose escort is being chosen.
  int subTankIndex = 0;
};

}  // namespace brakkon
