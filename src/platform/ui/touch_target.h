#pragma once

#include <functional>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/input.h"
#include "platform/core/listed.h"

namespace brakkon {

struct PointerEvent {
  // In pixels from the bottom left corner; Widget::PositionAt turns it into an anchored position.
  Vec2 position{0, 0};
  // The finger lifted over the target, which nothing covers or has taken the finger from.
  bool isTap = false;
};

// Makes its object's rectangle take touches. A touch goes to the topmost such object, to every target on it, and stays
// there until it lifts or the object goes out of reach; either way it ends with OnPointerUp. An object follows one
// finger at a time.
class TouchTarget : public Component {
 public:
  TouchTarget();

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

// Keeps touches from what lies under it.
class Cover : public TouchTarget {};

// Hands the touches on its rectangle to callbacks.
class PointerArea : public TouchTarget, public Listed<PointerArea> {
 public:
  // While a key of `stick` is held, a finger goes down on the centre of `origin` and pulls `reach` units that way.
  struct Keys {
    KeyStick stick = KeyStick::Move;
    Object* origin = nullptr;
    float reach = 100;
  };

  PointerArea() : Listed(this) {}

  std::function<void(const PointerEvent&)> onDown;
  std::function<void(const PointerEvent&)> onDrag;
  std::function<void(const PointerEvent&)> onUp;
  std::optional<Keys> keys;

  void OnPointerDown(const PointerEvent& event) override { Call(onDown, event); }
  void OnPointerDrag(const PointerEvent& event) override { Call(onDrag, event); }
  void OnPointerUp(const PointerEvent& event) override { Call(onUp, event); }
};

}  // namespace brakkon
