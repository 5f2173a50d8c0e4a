#pragma once

#include <array>
#include <string>

#include "data/game_types.h"
#include "platform/core/component.h"

namespace brakkon {

class Banner;
class Button;
class Canvas;
class CanvasParticles;
class FillBar;
class Image;
class LocalizationTextSetting;
class SpriteChangeController;
class Text;

// What the player sees over a fight: hit points, stage and wave, banners, the extra gold wave's clock, the gold boost
// and the timed skills. The saved boost timers run down only while it is shown.
class GameHudController : public Component, public Singleton<GameHudController> {
 public:
  // One slot for each, in this order.
  static constexpr std::array kTimedSkills = {AbilityType::EscapeSystem, AbilityType::Frenzy, AbilityType::Rampage};

  struct SkillSlot {
    Object* activeSkillIcon = nullptr;
    CanvasParticles* activeSkillFx = nullptr;
    Image* activeSkillFillImage = nullptr;
    Object* activeSkillTimeUI = nullptr;
    Text* activeSkillRemainTimeText = nullptr;
  };

  void Awake() override { BecomeInstance(); }
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

  void SetOnUI();
  void CloseUI();

  // These two set the HUD up for a normal run and for a challenge.
  void SetStageUI();
  void SetModeUI(ModeLevel level);
  void SetStageIndexUI(int stageIndex);
  // This and SetOnWaveUI take the run's own wave index, and count a challenge's waves from 1.
  void SetWaveIndexUI(int waveIndex);
  void SetHp(float gaugeValue, std::string hp);

  void SetOnWaveUI(int wave);
  void SetOnBossWarningUI();
  // The player cannot pause until its banner has gone.
  void SetOnExtraGoldUI();
  void SetExtraGoldRemainTimeUI(float time, bool isHit);

  // Both take one of kTimedSkills.
  void SetOnOffAbilityUI(AbilityType abilityType, bool isOn);
  void PlayAbilityIconFx(AbilityType abilityType);

  void RefreshGoldBonusUI();
  void BackButtonEvent();

  Canvas* canvas = nullptr;
  Object* hpUI = nullptr;
  FillBar* hpGaugeFgImage = nullptr;
  Text* hpText = nullptr;
  // The plate that carries the three labels.
  Object* labelsUI = nullptr;
  Text* stageIndexText = nullptr;
  Text* waveIndexText = nullptr;
  LocalizationTextSetting* challengeModeText = nullptr;
  Button* pauseButton = nullptr;
  Banner* waveUI = nullptr;
  Text* waveText = nullptr;
  Banner* bossWarningUI = nullptr;
  Object* goldBonusUI = nullptr;
  SpriteChangeController* goldBonusIcon = nullptr;
  Text* goldBonusRemainTimeText = nullptr;
  std::array<SkillSlot, kTimedSkills.size()> skillSlots;
  Banner* extraGoldModeStartUI = nullptr;
  Object* extraGoldModeTimeUI = nullptr;
  FillBar* extraGoldModeTimeGaugeFgImage = nullptr;
  // Lies under the gauge and shows the time just lost.
  FillBar* extraGoldModeTimeGaugeSubImage = nullptr;
  Text* extraGoldModeTimeText = nullptr;

 private:
  void SetUpForRun(bool isChallenge);
  void EndExtraGoldBanner();
  void UpdateBoost();
  void UpdateSkills();
  SkillSlot& SlotOf(AbilityType abilityType);

  float goldBonusRefreshTime = 0;
  Vec3 abilityIconStartPos = kZero;
};

}  // namespace brakkon
