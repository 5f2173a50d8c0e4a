#pragma once

#include "platform/ui/widget.h"

namespace brakkon {

// A bar that a screen's rules fill from the left, from 0 to 1. The scene chooses how it is drawn.
class FillBar : public Widget {
 public:
  float fillAmount = 1;
};

}  // namespace brakkon
