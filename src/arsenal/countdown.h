#pragma once

#include "platform/core/time.h"

namespace brakkon {

// Runs a timer down by this frame's time until it is below zero. True in the one frame in which it gets there.
inline bool CountDown(float& timer) {
  if (timer < 0) return false;
  timer -= Time::Delta();
  return timer < 0;
}

}  // namespace brakkon
