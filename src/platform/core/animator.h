#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ease.h"

namespace brakkon {

struct Keyframe {
  float time = 0;
  Vec3 value;
  // The curve that leads to this key.
  Ease ease = Ease::Linear;
};

struct AnimationTrack {
  // All in the target's parent's space; a rotation is given as Euler angles.
  enum class Property { Position, Rotation, Scale };

  Object* target = nullptr;
  Property property = Property::Position;
  std::vector<Keyframe> keys;
};

struct AnimationClip {
  std::string name;
  std::vector<AnimationTrack> tracks;
  bool loop = false;
  bool realTime = false;
};

// Plays small keyframe clips by name, one at a time, on its own object or those below it.
class Animator : public Component {
 public:
  std::vector<AnimationClip> clips;
  // Played whenever the object becomes active, if set.
  std::string autoPlay;

  // Starts the clip from its beginning.
  void Play(std::string_view name);
  void Stop() { playing_ = kNone; }
  bool IsPlaying() const { return playing_ != kNone; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  static constexpr int kNone = -1;

  void Pose() const;

  int playing_ = kNone;
  float time_ = 0;
  float length_ = 0;
};

// Turns an object steadily about its own axes for as long as it is active.
class Spinner : public Component {
 public:
  explicit Spinner(Vec3 speed, bool inRealTime = false) : degreesPerSecond(speed), realTime(inRealTime) {}

  void Update() override { Owner().Rotate(degreesPerSecond * (realTime ? Time::RealDelta() : Time::Delta())); }

  Vec3 degreesPerSecond;
  bool realTime;
};

}  // namespace brakkon
