/*
 * Turns touches into state changes and, on a tap, runs the listeners last, once the button is
 * already released.
 */
#include "platform/ui/button.h"

namespace brakkon {

void Button::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) Call(onStateChanged);
}

void Button::OnPointerDown(const PointerEvent&) {
  held_ = interactable_;
  Call(onStateChanged);
}

void Button::OnPointerUp(const PointerEvent& event) {
  // Read before `held_` is cleared, since IsPressed needs it. A button disabled during the hold
  // does not fire.
  const bool fires = IsPressed() && event.isTap;
  held_ = false;
  Call(onStateChanged);
  if (!fires) return;
  // A copy, since a listener may add another.
  for (const Action& listener : std::vector(listeners_)) listener();
}

}  // namespace brakkon
