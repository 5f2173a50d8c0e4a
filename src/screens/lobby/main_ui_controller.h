#pragma once

#include "data/game_types.h"
#include "data/unlimit_int.h"
#include "screens/lobby/lobby_notices.h"
#include "screens/panel_controller.h"

namespace brakkon {

class AudioSource;
class CanvasParticles;
class Text;
class Widget;

// The lobby: the saved stage, the three gold upgrades, and the ways to every other screen and into a run. The back
// key belongs to the run driver here, which asks whether to quit.
class MainUIController : public Screen<MainUIController> {
 public:
  struct UpgradeRow {
    Button* upgradeButton = nullptr;
    Text* levelText = nullptr;
    Text* statText = nullptr;
    Text* goldCostText = nullptr;
    Object* upgradeAvailableFx = nullptr;
    // Covers the price while the upgrade is offered for a rewarded ad.
    Object* freeUpgradeUI = nullptr;
    CanvasParticles* boughtFx = nullptr;
  };

  struct SubTankSlot {
    Button* addButton = nullptr;
    Button* changeButton = nullptr;
  };

  struct GameServicesButtons {
    Object* group = nullptr;
    Button* achievementButton = nullptr;
    Button* rankingButton = nullptr;
  };

  // Gives the tank its upgraded stats for a run.
  static void ArmTank();

  void SetOnUI();
  void CloseUI() override;

  // Shows all that the saved record holds.
  void RefreshFromRecord();
  void SetStageUI(int stageIndex);
  void RefreshUpgradeButtonUI();
  void RefreshFreeUpgradeUI();
  void RefreshAdGiftNotiUI();
  void RefreshTechnologyNotiUI();
  void RefreshSubTankUI();

  void RankButtonEvent();
  void AchievementButtonEvent();

  // Open, with nothing over it that takes a touch but the currency bar, and no run on.
  bool IsBare() const;

  void Start() override;
  void Update() override;

  PerUpgrade<UpgradeRow> upgrades;
  AudioSource* upgradeSfx = nullptr;
  Text* stageText = nullptr;
  Button* bonusButton = nullptr;
  Text* bonusButtonText = nullptr;
  Text* bonusButtonMultiplyText = nullptr;
  CanvasParticles* bonusButtonFx = nullptr;
  Button* adGiftButton = nullptr;
  Widget* adGiftNotiImage = nullptr;
  CanvasParticles* adGiftFx = nullptr;
  Button* technologyButton = nullptr;
  Widget* technologyNotiUI = nullptr;
  Button* shopButton = nullptr;
  std::array<SubTankSlot, 2> subTankSlots;
  Button* settingButton = nullptr;
  Button* moreGameButton = nullptr;
  GameServicesButtons aosPlatformUI;
  GameServicesButtons iosPlatformUI;
  Button* playButton = nullptr;
  Button* infiniteModeButton = nullptr;

  // What the lobby opens by itself, one notice at a time while it is bare.
  LobbyNotices notices;

 private:
  static UnlimitInt Price(UpgradeType type);
  static void RefreshCurrencies();
  static void OpenGameServices(Action show);
  void AnnounceStartUpPopups();
  void AnnounceFailedSaves();
  void TellOfFailedSaves();

  void BindButtons() override;
  void BuyUpgrade(UpgradeType type);
  void TakeFreeUpgrade(UpgradeType type);
  void Celebrate(UpgradeType type);
  void ExpireFreeUpgrade();
  void RefreshBoostLabel();
  void OnLanguageChange();
  void StartRun(const Action& start);

  UpgradeType freeUpgradeType = UpgradeType::None;
  float elapsedBonusCheckTime = 1;
  // The runs of failed saves that the player has been told of, or that ended before there was a moment to.
  int toldSaveFailureRuns = 0;
};

}  // namespace brakkon
