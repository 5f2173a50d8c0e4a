#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace brakkon {

// Resumes the components' routines and makes their delayed calls, each in the order in which they were begun.
class Scheduler : public System {
 public:
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void Invoke(Component& owner, float seconds, Action action);

  void Step(Phase phase) override;

 private:
  struct Countdown {
    double secondsLeft = 0;
    uint64_t firstFrame = 0;

    void Begin(float seconds);
    // The frame in which the wait began does not count towards it.
    bool Tick(float delta);
  };

  struct Task {
    Routine routine;
    Handle<Component> owner;
    uint32_t epoch;
    uint64_t id;
    Countdown countdown;
    bool ended = false;
  };

  struct DelayedCall {
    Action action;
    Handle<Component> owner;
    uint32_t epoch;
    Countdown countdown;
    bool ended = false;
  };

  static void Resume(Task& task);
  static bool IsDue(Task& task, Phase phase);
  void ResumeRoutines(Phase phase);
  void MakeDelayedCalls();

  std::vector<std::unique_ptr<Task>> tasks_;
  std::vector<DelayedCall> calls_;
  uint64_t lastId_ = 0;
};

}  // namespace brakkon
