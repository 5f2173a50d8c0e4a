#pragma once

#include <array>

#include "screens/lobby/reward_track.h"
#include "screens/panel_controller.h"

namespace brakkon {

class CanvasParticles;
class FillBar;
class Image;
class LocalizationTextSetting;
class SpriteChangeController;
class Text;
class Widget;

// The reward chests, with a tab for each thing that fills them: rewarded ads, stages and challenges.
class AdGiftUIController : public Screen<AdGiftUIController> {
 public:
  enum class TabState { AdRewardTab, StageRewardTab, ModeRewardTab };
  enum class Prize { Gold, Gems, Gears, Gatling, GatlingMk2 };

  // How full the bar is at the start of a cycle and at each chest.
  static constexpr std::array<float, 6> fillAmounts{0, 0.11f, 0.333f, 0.555f, 0.778f, 1};

  struct Tab {
    Button* button = nullptr;
    Widget* notiImage = nullptr;
    // Shown in the button's place while the tab is.
    Object* selectedUI = nullptr;
  };

  struct Chest {
    Button* receiveButton = nullptr;
    // By Prize.
    SpriteChangeController* rewardImage = nullptr;
    Text* rewardText = nullptr;
    Object* availableUI = nullptr;
    Object* receivedUI = nullptr;
    Text* requiredCountText = nullptr;
    // Its mark on the bar.
    Image* pointImage = nullptr;
    CanvasParticles* receiveFx = nullptr;
  };

  static bool CheckAdGiftNoti() { return RewardTrack::AdViews().HasChestToTake(); }
  static bool CheckStageGiftNoti() { return RewardTrack::Stages().HasChestToTake(); }
  static bool CheckModeGiftNoti() { return RewardTrack::Challenges().HasChestToTake(); }

  // Opens on the tab that was shown last.
  void SetOnUI();
  void SetUIState(TabState tabState);

  std::array<Tab, 3> tabs;
  std::array<Chest, RewardTrack::kChestCount> chests;
  LocalizationTextSetting* tabInfoText = nullptr;
  FillBar* gaugeFgImage = nullptr;
  Text* countText = nullptr;
  LocalizationTextSetting* currentCountText = nullptr;

 private:
  struct Reward {
    Prize prize;
    // Gold is counted in hours of income.
    int amount = 0;
  };

  static RewardTrack TrackOf(TabState tab);
  static void Grant(const Reward& reward);
  static std::string Describe(const Reward& reward);

  void BindButtons() override;
  void OnClosing() override;
  Reward RewardOf(int chest) const;
  void ShowProgress(const RewardTrack& track);
  // Whether the chest on the open tab can be taken: it decides both the click and the taking.
  bool CanReceive(int chest) const;
  void Receive(int chest);

  TabState currentTabState = TabState::AdRewardTab;
};

}  // namespace brakkon
