#pragma once

#include <memory>
#include <vector>

#include "benchmarks/frame_times.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/renderer.h"
#include "platform/desktop/window.h"
#include "support/player.h"
#include "support/records.h"

namespace brakkon {

enum class Drawing {
  None,
  // Each frame as soon as the last one has its final pixel.
  FlatOut,
  // In a shown window, at the game's own pace.
  Paced,
};

// The real game from its start-up scene on, with a player at hand and a stopwatch on every frame. The player's
// own thinking lies between the frames, and is not timed.
class TimedGame {
  struct Display {
    Window window;
    Resources resources{FindResourceFolder()};
    Renderer renderer{resources};
    FramePacer pacer;
  };
  class Stopwatch;

 public:
  struct Frames {
    std::vector<double> milliseconds;
    // From each frame's start to the next one's.
    std::vector<double> intervals;
    double processorMilliseconds = 0;
    int mostDrawCalls = 0;
  };

  TimedGame(const UserData& record, Drawing drawing, HeadlessOptions options = {});

  // The frames since the last call.
  Frames TakeFrames() { return std::exchange(frames_, {}); }
  void Report(benchmark::State& state);

  // Only one in so many frames is drawn.
  int drawEvery = 1;

 private:
  HeadlessOptions Watched(HeadlessOptions options);
  void BeginFrame();
  void EndFrame();

  const Drawing drawing_;
  std::unique_ptr<Display> display_;
  Frames frames_;
  double start_ = Now();
  double processorAtStart_ = 0;

 public:
  HeadlessGame game;
  Player player{game};
};

}  // namespace brakkon
