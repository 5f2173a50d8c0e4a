#pragma once

#include "platform/core/clock.h"

namespace brakkon {

// A calendar clock that moves only when it is told to.
class FakeClock : public Clock {
 public:
  static constexpr double kMondayNoon = 1772452800;  // 2 March 2026, UTC.

  double unixSeconds = kMondayNoon;
  int utcOffsetSeconds = 0;

  double UnixSeconds() const override { return unixSeconds; }
  int UtcOffsetSeconds() const override { return utcOffsetSeconds; }
};

}  // namespace brakkon
