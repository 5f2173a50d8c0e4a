#pragma once

#include <functional>

#include "platform/core/color.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"

namespace brakkon {

class Collider;

using Action = std::function<void()>;

// Runs a stored callback, if there is one, on a copy: it may replace or clear itself.
template <class Callback, class... Args>
void Call(Callback callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// A piece of behaviour on an object, made by Object::Add. The engine calls the handlers that a class overrides,
// which must be public. The object is not known yet in the constructor; set-up belongs in Awake.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // Once each, also on an inactive object. When a scene loads, every component wakes before the first one starts.
  virtual void Awake() {}
  virtual void Start() {}
  // Whenever IsLive changes after Awake; OnEnable also right after Awake when the component is live.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // These reach live components only.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}

  Object& Owner() const { return *owner_; }

  // A disabled component is not stepped, drawn or touched; its routines go on.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  // Enabled, and on an active object.
  bool IsLive() const { return live_; }

  // Runs the routine at once up to its first wait. It ends for good when the object is deactivated, and does
  // nothing on an inactive one.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines() { ++routineEpoch_; }

  // Calls `action` after that much game time, whether or not the object is active by then.
  void Invoke(float seconds, Action action);
  void CancelInvokes() { ++invokeEpoch_; }

 private:
  friend class Object;
  friend class Scheduler;
  friend class World;

  void RefreshLive();

  Object* owner_ = nullptr;
  Steps steps_;
  bool enabled_ = true;
  bool live_ = false;
  bool awake_ = false;
  // Pending work that was scheduled under an older epoch has been cancelled.
  uint32_t routineEpoch_ = 0;
  uint32_t invokeEpoch_ = 0;
};

// Gives a manager or screen its static `Instance`, from BecomeInstance until it is destroyed.
template <class T>
class Singleton {
 public:
  static inline T* Instance = nullptr;

 protected:
  ~Singleton() {
    if (holder_ != this) return;
    holder_ = nullptr;
    Instance = nullptr;
  }

  void BecomeInstance() {
    holder_ = this;
    Instance = static_cast<T*>(this);
  }

 private:
  static inline Singleton* holder_ = nullptr;
};

}  // namespace brakkon
