#pragma once

#include <algorithm>
#include <cmath>

namespace brakkon {

// Leaves a sample alone up to `knee`, and bends whatever is louder so that it never passes `ceiling`.
inline float SoftClip(float sample, float knee, float ceiling) {
  const float excess = std::abs(sample) - knee;
  if (excess <= 0) return sample;
  const float room = ceiling - knee;
  return std::copysign(knee + room * std::tanh(excess / room), sample);
}

// Turns a stereo signal down while it is too loud, quickly and then slowly back, so that it neither clips nor pumps.
class Limiter {
 public:
  static constexpr float kThreshold = 0.75f;
  static constexpr float kCeiling = 0.95f;

  void Process(float& left, float& right) {
    const float peak = std::max({std::abs(left), std::abs(right), kThreshold});
    level_ += (peak - level_) * (peak > level_ ? kAttack : kRelease);
    const float gain = kThreshold / level_;
    left = SoftClip(left * gain, kThreshold, kCeiling);
    right = SoftClip(right * gain, kThreshold, kCeiling);
  }

 private:
  // The share of the way that the level moves in one sample: about 0.5 ms up and 110 ms down.
  static constexpr float kAttack = 0.05f;
  static constexpr float kRelease = 0.0002f;

  float level_ = kThreshold;
};

}  // namespace brakkon
