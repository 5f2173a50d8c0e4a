#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace brakkon {

// What a routine waits for: `co_await Seconds(0.5f)`.
struct Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame };

  Kind kind = Kind::RealTime;
  float seconds = 0;
};

inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
// Ends in the next frame, also while the game is paused.
inline Wait NextFrame() { return {Wait::Kind::RealTime, 0}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

// A sequence spread over frames, written as a coroutine and run by Component::StartRoutine.
// It takes its arguments by value and is never a capturing lambda, since it outlives its caller.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

// Names one started routine. The default value, and that of a routine that has ended, name none.
struct RoutineId {
  uint64_t value = 0;
};

}  // namespace brakkon
