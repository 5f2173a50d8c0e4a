#pragma once

#include <functional>

#include "data/unlimit_int.h"
#include "platform/core/component.h"

namespace brakkon {

class AudioSource;
class Button;
class Canvas;
class Text;
class TimedBalloon;

// The currency bar: the player's gold, gems and gears, with the way to the shop.
class GoldAndGemUIController : public Component, public Singleton<GoldAndGemUIController> {
 public:
  void Awake() override { BecomeInstance(); }
  void Start() override;

  void SetOnUI();
  void CloseUI();

  void SetGoldUI(UnlimitInt gold);
  void SetGemUI(int gem);
  void SetGearUI(int gearCount);
  // Count for a second of game time, and end on what the record then holds.
  void PlayGoldAction(UnlimitInt startGold, UnlimitInt targetGold);
  void PlayGemAction(int startGem, int targetGem);
  // The dot that says that free gems are waiting.
  void SetOnOffGemBonusNoti(bool isOn);

  Canvas* canvas = nullptr;
  Button* goldShopButton = nullptr;
  Text* goldText = nullptr;
  Button* gemShopButton = nullptr;
  Text* gemText = nullptr;
  Button* gearInfoButton = nullptr;
  Text* gearText = nullptr;
  TimedBalloon* gearInfoUI = nullptr;
  AudioSource* goldSfx = nullptr;
  AudioSource* gemSfx = nullptr;
  Object* gemBonusNotiImage = nullptr;

 private:
  Routine Count(std::function<void(float)> show, AudioSource* tickSfx, Action showRecord);

  RoutineId GoldAction;
  RoutineId GemAction;
};

}  // namespace brakkon
