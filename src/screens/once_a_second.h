#pragma once

#include "platform/core/time.h"

namespace brakkon {

// Adds the frame's game time to `elapsed`, and says when a second has gone by: the pace of clocks on screens.
inline bool OnceASecond(float& elapsed) {
  elapsed += Time::Delta();
  if (elapsed <= 1) return false;
  elapsed = 0;
  return true;
}

}  // namespace brakkon
