#pragma once

#include "platform/ui/touch_target.h"

namespace brakkon {

// Shrinks a button a little while it is held, also when the game is paused.
class ButtonActionController : public TouchTarget {
 public:
  // `scaled` is the button's look rather than its own object, so that a finger on the very edge stays inside.
  explicit ButtonActionController(Object& scaled) : body(scaled) {}

  float pressedScale = 0.95f;

  void Awake() override { defaultScale = body.LocalScale(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  Object& body;
  Vec3 defaultScale = kOne;
};

}  // namespace brakkon
