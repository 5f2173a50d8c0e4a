#pragma once

#include <array>
#include <functional>

#include "data/game_types.h"
#include "screens/challenge/daily_challenge.h"
#include "screens/panel_controller.h"

namespace brakkon {

class AbilityButtonUIController;
class LocalizationTextSetting;
class Text;
class TimedBalloon;
class Widget;

// The challenge lobby: three levels that pay gears, and the day's abilities that a run starts with. A level is free
// until it has been cleared that day; a replay, or another set of abilities, costs gems or a rewarded ad.
class SpecialModeUIController : public Screen<SpecialModeUIController> {
 public:
  using ModeLevel = brakkon::ModeLevel;
  // Starts a run of the level with that many of the day's abilities.
  using ModeStart = std::function<void(ModeLevel, int)>;

  void SetOnUI(ModeStart modeStart);
  void SetModeLevel(ModeLevel level);

  void Update() override;

  Button* challengeModeInfoButton = nullptr;
  TimedBalloon* infoUI = nullptr;
  std::array<AbilityButtonUIController*, DailyChallenge::kAbilityCount> abilityButtonList{};
  PerModeLevel<Button*> modeButton{};
  PerModeLevel<Object*> lockedUI{};
  // The time until a cleared level is free again.
  PerModeLevel<Object*> remainUI{};
  PerModeLevel<Text*> remainTimeText{};
  // Marks the selected level's button, whose parent it shares.
  Widget* checkImage = nullptr;
  Text* rewardText = nullptr;
  Button* playButton = nullptr;
  Button* playLockedButton = nullptr;
  Object* alretUI = nullptr;
  LocalizationTextSetting* alretText = nullptr;
  Button* refreshAdButton = nullptr;
  Object* playNowUI = nullptr;
  Button* gemPlayButton = nullptr;
  Button* adsPlayButton = nullptr;

 private:
  void BindButtons() override;
  void ShowAbilities();
  void RefreshRemainTimeText();
  void Play();
  void ReplayForGems();
  void ReplayForAd();
  void OfferReroll();
  void RerollForGems();
  void RerollForAd();

  ModeLevel selectedLevel = ModeLevel::Easy;
  ModeStart modeStartCallback;
  float refreshTimeTick = 0;
};

}  // namespace brakkon
