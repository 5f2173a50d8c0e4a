#pragma once

#include "platform/core/component.h"

namespace brakkon {

class Canvas;
class PointerArea;
class TankController;
class Widget;

// A stick that jumps to wherever a finger comes down in its area. Base and knob are siblings.
class VirtualStick {
 public:
  static constexpr float kRadius = 95;

  // Takes the base's present place as its rest and listens to the area.
  void Bind(Action onRelease = {});
  void Release();
  // In the arena's plane, where up the screen is +z. Zero while the knob lies on its base.
  Vec3 Direction() const;

  PointerArea* touchArea = nullptr;
  Widget* joypadUI = nullptr;
  Widget* fingerPointUI = nullptr;
  bool isTouched = false;

 private:
  Vec2 originPos{0, 0};
  Action released;
};

// A stick whose icon is pulled out of a dead circle towards the edge of its range. It is drawn, but drives nothing.
class SecondaryWeaponStick {
 public:
  void Bind();

  PointerArea* touchArea = nullptr;
  Widget* iconImage = nullptr;
  Widget* areaImage = nullptr;
  bool isAimPointTouched = false;

 private:
  void TouchBegin(Vec2 screenPoint);
  void Drag(Vec2 screenPoint);
  void TouchEnd();
  void FadeArea(float alpha, bool inRealTime);
};

// The sticks of a run: the left one drives the tank, the right one turns the turret and fires while it is held.
class JoypadUIController : public Component, public Singleton<JoypadUIController> {
 public:
  void Awake() override;
  void FixedUpdate() override;

  // Either way both sticks are let go.
  void SetOnOffJoypadUI(bool isOn);

  Canvas* canvas = nullptr;
  VirtualStick moveStick;
  VirtualStick aimStick;
  SecondaryWeaponStick secondaryStick;

  // The tank being driven writes itself here.
  TankController* tank = nullptr;
  bool isMoveEnabled = true;
  bool isControllEnabled = true;
};

}  // namespace brakkon
