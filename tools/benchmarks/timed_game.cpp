/*
 * Brackets each game frame with a stopwatch, and draws within the timed part if there is a
 * display. The stopwatch is an engine system that calls BeginFrame in the input phase and EndFrame
 * in the last one; both add to the frames that TakeFrames hands over and clears.
 */
#include "benchmarks/timed_game.h"

namespace brakkon {

class TimedGame::Stopwatch : public System {
 public:
  TimedGame* timed = nullptr;

  void Step(Phase phase) override {
    if (phase == Phase::Input) timed->BeginFrame();
    if (phase == Phase::EndOfFrame) timed->EndFrame();
  }
};

// The display is declared before the game, so it exists when Watched lends its text measurer to
// the game, and outlives it.
TimedGame::TimedGame(const UserData& record, Drawing drawing, HeadlessOptions options)
    : drawing_(drawing),
      display_(drawing == Drawing::None ? nullptr : new Display{Window({.hidden = drawing != Drawing::Paced})}),
      game(Saved(record, Watched(std::move(options)))) {}

HeadlessOptions TimedGame::Watched(HeadlessOptions options) {
  if (display_) {
    display_->renderer.StopWaitingForPictures();
    options.textMeasurer = &display_->renderer.Measurer();
  }
  options.onLaunch = [this] { Engine::Get<Stopwatch>().timed = this; };
  return options;
}

void TimedGame::BeginFrame() {
  // Waits before the clock is read, so pacing shows in the intervals but not in the frame's own
  // time.
  if (drawing_ == Drawing::Paced) {
    display_->pacer.AwaitFrame(FramePeriod(Engine::Current().targetFrameRate, display_->window.RefreshRate()));
  }
  const double before = std::exchange(start_, Now());
  frames_.intervals.push_back(start_ - before);
  processorAtStart_ = ProcessorTime();
}

void TimedGame::EndFrame() {
  if (display_ && Time::Frame() % drawEvery == 0) {
    display_->renderer.Draw(display_->window.PixelSize());
    if (drawing_ == Drawing::Paced) display_->window.Present();
    // OpenGL may queue its work; waiting for it puts the cost of drawing into this frame.
    glFinish();
    frames_.mostDrawCalls = std::max(frames_.mostDrawCalls, display_->renderer.DrawCalls());
  }
  frames_.milliseconds.push_back(Now() - start_);
  frames_.processorMilliseconds += ProcessorTime() - processorAtStart_;
}

void TimedGame::Report(benchmark::State& state) {
  // Needs at least one frame since the last TakeFrames, as Percentile throws on an empty list.
  const Frames frames = TakeFrames();
  ReportFrameTimes(state, frames.milliseconds);
  state.counters["cpu_ms"] = frames.processorMilliseconds / frames.milliseconds.size();
  if (display_) state.counters["draw_calls"] = frames.mostDrawCalls;
  if (drawing_ != Drawing::Paced) return;
  state.counters["interval_p1_ms"] = Percentile(frames.intervals, 1);
  state.counters["interval_p99_ms"] = Percentile(frames.intervals, 99);
}

}  // namespace brakkon
