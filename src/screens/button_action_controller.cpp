/*
 * Tweens the body to a smaller scale on press and back to its recorded scale on release.
 */
#include "screens/button_action_controller.h"

#include "platform/core/tween.h"
#include "platform/ui/button.h"

namespace brakkon {
namespace {

constexpr float kPressTime = 0.1f;

}  // namespace

void ButtonActionController::OnPointerDown(const PointerEvent&) {
  if (const Button* button = Owner().Get<Button>(); button && !button->IsInteractable()) return;
  // Ends a release tween that may still be running, so that it does not pull against the press.
  Tween(body).Cancel();
  Tween(body).Scale(defaultScale * pressedScale, {.duration = kPressTime, .realTime = true});
}

void ButtonActionController::OnPointerUp(const PointerEvent&) {
  Tween(body).Scale(defaultScale, {.duration = kPressTime, .realTime = true});
}

}  // namespace brakkon
