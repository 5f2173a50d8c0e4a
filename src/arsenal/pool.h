#pragma once

#include <deque>
#include <vector>

#include "platform/core/object.h"

namespace brakkon {

// Where what is made ahead waits, far outside the arena.
inline constexpr Vec3 kReservePosition{100, 0, 0};

// Objects made ahead from one template and lent out, the longest-parked first. T is their controller.
template <class T>
class Pool {
 public:
  void Fill(Prefab prefab, Object& parent, int count) {
    prefab_ = std::move(prefab);
    parent_ = &parent;
    for (int i = 0; i < count; ++i) ParkNew();
  }

  // Null when all are in use.
  T* Rent() {
    if (parked_.empty()) return nullptr;
    inUse_.push_back(parked_.front());
    parked_.pop_front();
    return inUse_.back();
  }

  T* RentOrGrow() {
    if (parked_.empty()) ParkNew();
    return Rent();
  }

  // Returning what is not in use does nothing.
  void Return(T* item) {
    if (std::erase(inUse_, item) > 0) parked_.push_back(item);
  }

  const std::vector<T*>& InUse() const { return inUse_; }

 private:
  void ParkNew() {
    Object& object = Instantiate(prefab_, {.parent = parent_, .position = kReservePosition});
    object.SetActive(false);
    parked_.push_back(object.Get<T>());
  }

  Prefab prefab_;
  Object* parent_ = nullptr;
  std::vector<T*> inUse_;
  std::deque<T*> parked_;
};

}  // namespace brakkon
