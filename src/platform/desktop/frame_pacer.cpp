/*
 * Chooses a frame length that suits the display, sleeps until each frame is due, and smooths the
 * time measured between frames.
 */
#include "platform/desktop/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

namespace brakkon {
namespace {

// Displays report whole rates, such as 59 for 59.94.
constexpr double kRateTolerance = 0.03;
// In periods.
constexpr double kLargestJitter = 0.3;
constexpr double kLargestDrift = 0.75;
constexpr double kDriftKept = 0.97;

}  // namespace

double FramePeriod(int targetRate, int refreshRate) {
  const double target = 1.0 / std::max(targetRate, 1);
  if (refreshRate <= 0) return target;
  // For a target of 60 at 144 Hz, 2.4 * 1.03 rounds down to 2 refreshes, which is 72 frames a
  // second. At 50 Hz the result would be 0, so one refresh is the least.
  const double refreshes = std::max(1.0, std::floor(refreshRate * target * (1 + kRateTolerance)));
  const double period = refreshes / refreshRate;
  return std::abs(period - target) < target * kRateTolerance ? target : period;
}

double FrameTimeFilter::Filter(double measured, double period) {
  // With a period of 16.7 ms, 18 ms counts as one period and 35 ms as two; 25 ms is too far from
  // either and passes unchanged.
  const double snapped = std::max(1.0, std::round(measured / period)) * period;
  if (std::abs(measured - snapped) > kLargestJitter * period) return measured;
  // A steady error settles at 1 / 0.03, or about 33 times its size, so one above 2.25% of a period
  // ends the snapping.
  drift_ = drift_ * kDriftKept + measured - snapped;
  return std::abs(drift_) > kLargestDrift * period ? measured : snapped;
}

float FramePacer::AwaitFrame(double period) {
  using Seconds = std::chrono::duration<double>;
  // A late frame is not made up for by hurrying the next ones.
  due_ = std::max(due_ + std::chrono::duration_cast<Clock::duration>(Seconds(period)), Clock::now());
  std::this_thread::sleep_until(due_);
  const Clock::time_point before = std::exchange(last_, Clock::now());
  return filter_.Filter(Seconds(last_ - before).count(), period);
}

}  // namespace brakkon
