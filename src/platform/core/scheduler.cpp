/*
 * Holds routines and delayed calls with a handle to their owner, its epoch at the start and a
 * countdown. A routine runs at once up to its first wait, and Step later resumes it when that wait
 * is over. Stopping only marks an entry; it is erased after a pass, when no routine is being
 * resumed by that loop.
 */
#include "platform/core/scheduler.h"

namespace brakkon {

void Scheduler::Countdown::Begin(float seconds) {
  secondsLeft = seconds;
  firstFrame = Time::Frame();
}

bool Scheduler::Countdown::Tick(float delta) {
  // A wait of 0.5 begun in frame 10 ignores that frame; Tick(0.25f) in frames 11 and 12 then ends
  // it.
  if (Time::Frame() == firstFrame) return false;
  secondsLeft -= delta;
  return secondsLeft <= Time::kTolerance;
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  // Tasks live on the heap so that this reference survives if the routine starts others and the
  // list grows.
  Task& task = *tasks_.emplace_back(new Task{std::move(routine), &owner, owner.routineEpoch_, ++lastId_});
  Resume(task);
  return {task.id};
}

void Scheduler::Stop(RoutineId id) {
  for (const auto& task : tasks_) {
    // Only marked, since a routine may stop itself while its frame is still running.
    if (task->id == id.value) task->ended = true;
  }
}

void Scheduler::Invoke(Component& owner, float seconds, Action action) {
  calls_.push_back({std::move(action), &owner, owner.invokeEpoch_});
  calls_.back().countdown.Begin(seconds);
}

void Scheduler::Step(Phase phase) {
  if (phase == Phase::Routines || phase == Phase::EndOfFrame) ResumeRoutines(phase);
  if (phase == Phase::Routines) MakeDelayedCalls();
}

void Scheduler::Resume(Task& task) {
  const auto frame = task.routine.frame_;
  frame.resume();
  if (frame.done()) {
    task.ended = true;
  } else {
    task.countdown.Begin(frame.promise().wait.seconds);
  }
}

bool Scheduler::IsDue(Task& task, Phase phase) {
  const Wait::Kind kind = task.routine.frame_.promise().wait.kind;
  if (phase == Phase::EndOfFrame) return kind == Wait::Kind::EndOfFrame;
  // The scale is tested apart from the countdown, or Seconds(0) would end during a pause.
  if (kind == Wait::Kind::GameTime) return Time::Scale() > 0 && task.countdown.Tick(Time::Delta());
  return kind == Wait::Kind::RealTime && task.countdown.Tick(Time::RealDelta());
}

void Scheduler::ResumeRoutines(Phase phase) {
  // The count is fixed beforehand, so routines started during this pass are first visited in the
  // next.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    const Component* owner = task.owner.Get();
    // A changed epoch ends the routines begun under the old one, without searching for them when
    // it changes.
    if (!owner || owner->routineEpoch_ != task.epoch) task.ended = true;
    if (!task.ended && IsDue(task, phase)) Resume(task);
  }
  // The only place that frees a routine, and none is running here.
  std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

void Scheduler::MakeDelayedCalls() {
  for (size_t i = 0, count = calls_.size(); i < count; ++i) {
    DelayedCall& call = calls_[i];
    const Component* owner = call.owner.Get();
    call.ended = !owner || owner->invokeEpoch_ != call.epoch;
    if (call.ended || Time::Scale() <= 0 || !call.countdown.Tick(Time::Delta())) continue;
    // Set before the call, because the action may Invoke again and reallocate calls_, leaving
    // `call` dangling.
    call.ended = true;
    Call(std::move(call.action));
  }
  std::erase_if(calls_, [](const DelayedCall& call) { return call.ended; });
}

}  // namespace brakkon
