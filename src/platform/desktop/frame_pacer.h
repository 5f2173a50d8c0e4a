#pragma once

#include <chrono>

namespace brakkon {

// The time between frames: a whole number of the display's refreshes, so that motion is even, and as near to the
// target rate as that allows without falling short of it. A refresh rate of 0 is an unknown one.
double FramePeriod(int targetRate, int refreshRate);

// Takes the jitter out of measured frame times. A frame is shown for a whole number of periods however late the
// process woke for it, so that is how far the game should move.
class FrameTimeFilter {
 public:
  double Filter(double measured, double period);

 private:
  // What snapping has left out of late. Jitter cancels out in it; a rate that is really different does not.
  double drift_ = 0;
};

// Sleeps between frames.
class FramePacer {
 public:
  // Waits until the next frame is due and gives the seconds that it stands for.
  float AwaitFrame(double period);
  // Forgets the time since the last frame.
  void Restart() { last_ = due_ = Clock::now(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
  FrameTimeFilter filter_;
};

}  // namespace brakkon
