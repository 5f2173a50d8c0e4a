#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/ease.h"

namespace brakkon {

struct TweenOptions {
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::Linear;
  // Goes on while the game is paused.
  bool realTime = false;
  // Runs back and forth until it is cancelled; `duration` is one leg.
  bool pingPong = false;
  Action onStart;
  // After each change, with the eased progress.
  std::function<void(float)> onUpdate;
  Action onComplete;
};

// Changes something about an object over time: `Tween(banner).Scale(kOne, {.duration = 0.3f})`.
// A tween reads its start value when its delay ends, runs on while the object is inactive and ends with the object.
class Tween {
 public:
  explicit Tween(Object& object) : object_(object) {}

  void Move(Vec3 goal, TweenOptions options);
  // Heads for wherever `goal` is in each frame.
  void Follow(Object& goal, TweenOptions options);
  void MoveLocal(Vec3 goal, TweenOptions options);
  void MoveLocalY(float goal, TweenOptions options);
  void Scale(Vec3 goal, TweenOptions options);
  // Each Euler angle turns the short way round.
  void Rotate(Vec3 goalDegrees, TweenOptions options);
  void RotateLocal(Vec3 goalDegrees, TweenOptions options);
  // Anything else, such as an alpha.
  void Value(float from, float to, std::function<void(float)> apply, TweenOptions options);
  void Vector(std::function<Vec3()> read, std::function<void(Vec3)> apply, Vec3 goal, TweenOptions options);
  // Only waits and calls back; unlike Component::Invoke it is cancelled and paused with the object's tweens.
  void Timer(TweenOptions options);

  // These touch the object's own tweens, not its children's. Cancelling skips the completion.
  void Cancel();
  void Pause();
  void Resume();
  bool IsRunning() const;

 private:
  Object& object_;
};

}  // namespace brakkon
