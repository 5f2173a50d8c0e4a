#pragma once

#include <chrono>

namespace brakkon {

// The device's calendar clock, which the player can set to anything.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since 1 January 1970, UTC.
  virtual double UnixSeconds() const = 0;
  // What local time is ahead of UTC at this moment.
  virtual int UtcOffsetSeconds() const = 0;

  std::chrono::system_clock::time_point Now() const {
    const std::chrono::duration<double> sinceEpoch(UnixSeconds());
    return std::chrono::system_clock::time_point(std::chrono::round<std::chrono::milliseconds>(sinceEpoch));
  }
};

}  // namespace brakkon
