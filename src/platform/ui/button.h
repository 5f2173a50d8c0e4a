#pragma once

#include <vector>

#include "platform/ui/touch_target.h"

namespace brakkon {

// Runs its listeners when a finger that went down on it lifts inside it.
class Button : public TouchTarget {
 public:
  // Lets the look follow IsPressed and IsInteractable.
  Action onStateChanged;

  void AddListener(Action listener) { listeners_.push_back(std::move(listener)); }
  bool HasListeners() const { return !listeners_.empty(); }

  // A button that is not interactable still takes the touch, and does nothing.
  void SetInteractable(bool interactable);
  bool IsInteractable() const { return interactable_; }
  bool IsPressed() const { return held_ && interactable_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  std::vector<Action> listeners_;
  bool interactable_ = true;
  bool held_ = false;
};

}  // namespace brakkon
