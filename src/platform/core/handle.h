#pragma once

#include <cstdint>
#include <vector>

namespace brakkon {

class Tracked;

// Gives every object and component a slot whose generation rises when it is freed.
class HandleTable {
 public:
  struct Id {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool operator==(const Id&) const = default;
  };

  Id Add(Tracked* target);
  void Remove(Id id);
  static Tracked* Find(Id id);

 private:
  struct Slot {
    Tracked* target = nullptr;
    uint32_t generation = 1;
  };

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

// Something that a Handle can refer to.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  HandleTable::Id TrackingId() const { return id_; }

 protected:
  Tracked();
  ~Tracked();

 private:
  HandleTable::Id id_;
};

// Refers to an object or component that may be destroyed first; it is null from then on.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : id_(target ? target->TrackingId() : HandleTable::Id{}) {}

  T* Get() const { return static_cast<T*>(HandleTable::Find(id_)); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return HandleTable::Find(id_) != nullptr; }
  bool operator==(const Handle&) const = default;

 private:
  HandleTable::Id id_;
};

}  // namespace brakkon
