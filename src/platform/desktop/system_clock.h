/*
 * Reads the system's wall clock as fractional seconds since 1970, and the local time zone's
 * present offset from UTC.
 */
#pragma once

#include <ctime>

#include "platform/core/clock.h"

namespace brakkon {

class SystemClock : public Clock {
 public:
  double UnixSeconds() const override {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }

  int UtcOffsetSeconds() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
    localtime_r(&now, &local);
    // Seconds east of UTC, summer time included: 7200 where clocks run two hours ahead.
    return static_cast<int>(local.tm_gmtoff);
  }
};

}  // namespace brakkon
