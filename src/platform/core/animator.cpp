/*
 * Plays keyframe clips by moving their target objects. Play picks a clip and poses its start at
 * once; Update then advances the time, poses again and stops at the end.
 */
#include "platform/core/animator.h"

#include <stdexcept>

#include "platform/core/log.h"

namespace brakkon {
namespace {

// Needs at least one key, in order of time. Times outside the keys hold the first or last value.
// Since `next` is strictly later than `time`, the division is never by zero, even if two keys
// share a time.
Vec3 Sample(const std::vector<Keyframe>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe& last = *std::prev(next);
  return last.value + (next->value - last.value) * Evaluate(next->ease, (time - last.time) / (next->time - last.time));
}

}  // namespace

void Animator::Play(std::string_view name) {
  const auto clip = std::ranges::find(clips, name, &AnimationClip::name);
  if (clip == clips.end()) throw std::runtime_error(fmt::format("\"{}\" has no clip \"{}\"", Owner().name, name));
  playing_ = static_cast<int>(clip - clips.begin());
  time_ = 0;
  length_ = 0;
  // The longest track sets the length; shorter ones hold their last key.
  for (const AnimationTrack& track : clip->tracks) length_ = std::max(length_, track.keys.back().time);
  Pose();
}

void Animator::OnEnable() {
  if (!autoPlay.empty()) Play(autoPlay);
}

void Animator::Update() {
  if (!IsPlaying()) return;
  const AnimationClip& clip = clips[playing_];
  time_ += clip.realTime ? Time::RealDelta() : Time::Delta();
  // A loop of length 2 at 2.1 goes on from 0.1. Without the length check, fmod by zero would give
  // NaN.
  if (clip.loop && length_ > 0) time_ = std::fmod(time_, length_);
  Pose();
  // Stops after posing, so the final key is reached and Pose still has a clip to index.
  if (time_ >= length_) Stop();
}

void Animator::Pose() const {
  for (const AnimationTrack& track : clips[playing_].tracks) {
    const Vec3 value = Sample(track.keys, time_);
    switch (track.property) {
      case AnimationTrack::Property::Position:
        track.target->SetLocalPosition(value);
        break;
      case AnimationTrack::Property::Rotation:
        track.target->SetLocalRotation(Euler(value));
        break;
      case AnimationTrack::Property::Scale:
        track.target->SetLocalScale(value);
        break;
    }
  }
}

}  // namespace brakkon
