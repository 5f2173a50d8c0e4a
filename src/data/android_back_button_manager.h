#pragma once

#include <vector>

#include "data/bound_method.h"
#include "platform/core/component.h"

namespace brakkon {

// Sends the back key to the topmost open screen. Screens push a handler when they open and remove it when they close.
// The key takes the newest handler off the stack and runs it, but never takes the last one off.
class AndroidBackButtonManager : public Component, public Singleton<AndroidBackButtonManager> {
 public:
  using VoidCallback = BoundMethod;

  void Awake() override;
  void Update() override;

  void SetBackButtonEvent(VoidCallback callback);
  // Removes the lowest equal handler, if there is one.
  void RemoveBackButtonEvent(VoidCallback callback);
  void ClearBackButtonEvent();

  int HandlerCount() const { return static_cast<int>(backButtonEventList.size()); }

 private:
  std::vector<VoidCallback> backButtonEventList;
};

}  // namespace brakkon
