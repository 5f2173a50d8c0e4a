/*
 * Numbers live targets by slot and generation, and finds one again only while both still match.
 */
#include "platform/core/handle.h"

#include "platform/core/engine.h"

namespace brakkon {

HandleTable::Id HandleTable::Add(Tracked* target) {
  if (free_.empty()) {
    free_.push_back(static_cast<uint32_t>(slots_.size()));
    slots_.emplace_back();
  }
  const uint32_t slot = free_.back();
  free_.pop_back();
  slots_[slot].target = target;
  return {slot, slots_[slot].generation};
}

void HandleTable::Remove(Id id) {
  // Raising the generation makes older ids miss: once {3, 1} is removed, slot 3 is next handed out
  // as {3, 2}.
  slots_[id.slot] = {nullptr, id.generation + 1};
  free_.push_back(id.slot);
}

Tracked* HandleTable::Find(Id id) {
  const std::vector<Slot>& slots = Engine::Current().Handles().slots_;
  // Generations start at 1, so a default id {0, 0} finds nothing.
  return id.slot < slots.size() && slots[id.slot].generation == id.generation ? slots[id.slot].target : nullptr;
}

Tracked::Tracked() : id_(Engine::Current().Handles().Add(this)) {}
Tracked::~Tracked() { Engine::Current().Handles().Remove(id_); }

}  // namespace brakkon
