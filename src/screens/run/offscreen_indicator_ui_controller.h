#pragma once

#include <array>

#include "platform/core/component.h"

namespace brakkon {

class Widget;

// Arrows on the screen's edge that point to the last few enemies while they are out of view, and a marker for the
// gift box.
class OffscreenIndicatorUIController : public Component {
 public:
  // With more enemies than this there are no arrows.
  static constexpr int kArrowCount = 5;

  void Update() override;

  // Each points up, with its pivot at its tip.
  std::array<Widget*, kArrowCount> indicators{};
  Widget* giftIndicator = nullptr;
};

}  // namespace brakkon
