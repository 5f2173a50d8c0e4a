/*
 * Tracks whether a component is live and hands its routines and delayed calls to the scheduler.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/scheduler.h"

namespace brakkon {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshLive();
}

// Reports each change once. Before Awake the state is only recorded; `live_` is set first, so the
// handlers already see the new value.
void Component::RefreshLive() {
  const bool live = enabled_ && owner_->IsActive();
  if (live == live_) return;
  live_ = live;
  if (awake_) live ? OnEnable() : OnDisable();
}

RoutineId Component::StartRoutine(Routine routine) {
  return owner_->IsActive() ? Engine::Get<Scheduler>().Start(*this, std::move(routine)) : RoutineId{};
}

void Component::StopRoutine(RoutineId id) { Engine::Get<Scheduler>().Stop(id); }

void Component::Invoke(float seconds, Action action) {
  Engine::Get<Scheduler>().Invoke(*this, seconds, std::move(action));
}

}  // namespace brakkon
