#pragma once

#include "platform/core/component.h"

namespace brakkon {

// A note that a button toggles and that goes away by itself. Its object starts inactive.
class TimedBalloon : public Component {
 public:
  static constexpr float kStayTime = 3;

  void Toggle() {
    Owner().SetActive(!Owner().IsActiveSelf());
    displayTime = kStayTime;
  }

  void Update() override {
    displayTime -= Time::Delta();
    if (displayTime <= 0) Owner().SetActive(false);
  }

 private:
  float displayTime = 0;
};

}  // namespace brakkon
