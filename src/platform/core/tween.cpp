/*
 * Keeps the tweens of every object in one system and steps them in the tween phase. The Tween
 * methods that begin something pack it into a reader for the start value and an applier for the
 * eased progress, either of which may be null, and hand them to Tweens::Add. Cancel, Pause and
 * Resume only set flags that Step and Advance obey; entries leave the list at the end of Step.
 */
#include "platform/core/tween.h"

#include "platform/core/engine.h"

namespace brakkon {
namespace {

using Read = std::function<Vec3()>;
using Apply = std::function<void(Vec3 from, float progress)>;

struct RunningTween {
  Handle<Object> object;
  Read read;
  Apply apply;
  TweenOptions options;
  Vec3 from;
  double elapsed = 0;
  bool started = false;
  bool paused = false;
  bool ended = false;

  void Advance() {
    elapsed += options.realTime ? Time::RealDelta() : Time::Delta();
    // The delay is part of the elapsed time, so this is negative until the delay is over. With a
    // delay of 0.1 and a sum of 0.099999, the tolerance lifts it to 0.000009 and the tween starts.
    const double time = elapsed - options.delay + Time::kTolerance;
    if (time < 0) return;
    if (!std::exchange(started, true)) {
      // Runs before the start value is read, so it may still place the object. It may also cancel
      // the tween.
      Call(options.onStart);
      if (ended) return;
      if (read) from = read();
    }

    // Going back and forth folds the legs into a triangle: 0.5 gives 0.5, 1.5 gives 0.5 again and
    // 2 gives 0. A zero duration counts as one finished leg and does not loop.
    const bool loops = options.pingPong && options.duration > 0;
    const double legs = options.duration > 0 ? time / options.duration : 1;
    const float progress =
        Evaluate(options.ease, static_cast<float>(loops ? 1 - std::abs(std::fmod(legs, 2) - 1) : legs));
    if (apply) apply(from, progress);
    if (!ended && options.onUpdate) options.onUpdate(progress);
    if (ended || loops || legs < 1) return;
    // Set before the callback, so that IsRunning no longer counts this tween while onComplete
    // runs.
    ended = true;
    Call(std::move(options.onComplete));
  }
};

class Tweens : public System {
 public:
  static void Add(Object& object, Read read, Apply apply, TweenOptions options) {
    Engine::Get<Tweens>().running_.emplace_back(
        new RunningTween{&object, std::move(read), std::move(apply), std::move(options)});
  }

  template <class Visit>
  static void ForEach(Object& object, Visit visit) {
    const Handle<Object> handle = &object;
    for (const auto& tween : Engine::Get<Tweens>().running_) {
      if (tween->object == handle && !tween->ended) visit(*tween);
    }
  }

  void Step(Phase phase) override {
    if (phase != Phase::Tweens) return;
    // A tween begun by a callback here takes its first step in the next frame.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
      // Callbacks may make the list grow, but each tween has its own allocation, so this reference
      // stays valid. Nothing is erased until the loop is over.
      RunningTween& tween = *running_[i];
      if (!tween.object) tween.ended = true;
      // Without this a tween with no delay would start, and one with no duration would even
      // complete, while game time stands still.
      const bool timePasses = tween.options.realTime || Time::Scale() > 0;
      if (!tween.ended && !tween.paused && timePasses) tween.Advance();
    }
    std::erase_if(running_, [](const auto& tween) { return tween->ended; });
  }

 private:
  std::vector<std::unique_ptr<RunningTween>> running_;
};

// Unclamped, so that a curve may overshoot, and exact at both ends.
template <class T>
T Mix(T from, T to, float progress) {
  return progress == 1 ? to : from + (to - from) * progress;
}

Quat Turn(Vec3 from, Vec3 to, float progress) {
  // The remainder lies between -180 and 180: from 350 to 10 it is 20, so the angle ends at 370
  // instead of going back by 340.
  for (int axis = 0; axis < 3; ++axis) from[axis] += std::remainder(to[axis] - from[axis], 360.0f) * progress;
  return Euler(from);
}

}  // namespace

void Tween::Vector(Read read, std::function<void(Vec3)> apply, Vec3 goal, TweenOptions options) {
  Tweens::Add(
      object_, std::move(read),
      [apply = std::move(apply), goal](Vec3 from, float progress) { apply(Mix(from, goal, progress)); },
      std::move(options));
}

void Tween::Move(Vec3 goal, TweenOptions options) {
  Vector(std::bind_front(&Object::Position, &object_), std::bind_front(&Object::SetPosition, &object_), goal,
         std::move(options));
}

void Tween::Follow(Object& goal, TweenOptions options) {
  // When the goal is gone, the tween heads on for its last known position, which the applier keeps
  // from step to step.
  auto apply = [object = &object_, target = Handle<Object>(&goal), last = goal.Position()](Vec3 from,
                                                                                           float progress) mutable {
    if (target) last = target->Position();
    object->SetPosition(Mix(from, last, progress));
  };
  Tweens::Add(object_, std::bind_front(&Object::Position, &object_), apply, std::move(options));
}

void Tween::MoveLocal(Vec3 goal, TweenOptions options) {
  Vector(std::bind_front(&Object::LocalPosition, &object_), std::bind_front(&Object::SetLocalPosition, &object_), goal,
         std::move(options));
}

void Tween::MoveLocalY(float goal, TweenOptions options) {
  // Only y comes from the tween. The other two are read afresh each time, so something else may
  // move them meanwhile.
  const auto apply = [object = &object_](Vec3 position) {
    object->SetLocalPosition({object->LocalPosition().x, position.y, object->LocalPosition().z});
  };
  Vector(std::bind_front(&Object::LocalPosition, &object_), apply, Vec3(goal), std::move(options));
}

void Tween::Scale(Vec3 goal, TweenOptions options) {
  Vector(std::bind_front(&Object::LocalScale, &object_), std::bind_front(&Object::SetLocalScale, &object_), goal,
         std::move(options));
}

void Tween::Rotate(Vec3 goalDegrees, TweenOptions options) {
  Object* object = &object_;
  Tweens::Add(
      object_, [=] { return EulerAngles(object->Rotation()); },
      [=](Vec3 from, float progress) { object->SetRotation(Turn(from, goalDegrees, progress)); }, std::move(options));
}

void Tween::RotateLocal(Vec3 goalDegrees, TweenOptions options) {
  Object* object = &object_;
  Tweens::Add(
      object_, [=] { return EulerAngles(object->LocalRotation()); },
      [=](Vec3 from, float progress) { object->SetLocalRotation(Turn(from, goalDegrees, progress)); },
      std::move(options));
}

void Tween::Value(float from, float to, std::function<void(float)> apply, TweenOptions options) {
  Tweens::Add(
      object_, nullptr, [=, apply = std::move(apply)](Vec3, float progress) { apply(Mix(from, to, progress)); },
      std::move(options));
}

void Tween::Timer(TweenOptions options) { Tweens::Add(object_, nullptr, nullptr, std::move(options)); }

void Tween::Cancel() {
  Tweens::ForEach(object_, [](RunningTween& tween) { tween.ended = true; });
}

void Tween::Pause() {
  Tweens::ForEach(object_, [](RunningTween& tween) { tween.paused = true; });
}

void Tween::Resume() {
  Tweens::ForEach(object_, [](RunningTween& tween) { tween.paused = false; });
}

// Tweens that are paused or still in their delay count too.
bool Tween::IsRunning() const {
  bool any = false;
  Tweens::ForEach(object_, [&](RunningTween&) { any = true; });
  return any;
}

}  // namespace brakkon
