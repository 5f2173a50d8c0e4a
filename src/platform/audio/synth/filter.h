/*
 * Splits a signal into low, band and high parts around a movable cutoff, one sample at a time. Two
 * states carry over between calls, so each signal needs its own filter and its samples in order.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/audio_clip.h"

namespace brakkon::synth {

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
 public:
  struct Bands {
    float low;
    float band;
    float high;
  };

  explicit Filter(float cutoff = 1000, float resonance = 0.7f) : damping_(1 / resonance) { SetCutoff(cutoff); }

  void SetCutoff(float hertz) {
    // The cap stays clear of half the sample rate, where the tangent has its pole.
    slope_ = std::tan(std::numbers::pi_v<float> * std::min(hertz / kSampleRate, 0.45f));
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
  }

  Bands Process(float sample) {
    // Solved for first, because the band and low parts of the same sample follow from it.
    const float high = (sample - (slope_ + damping_) * bandState_ - lowState_) * scale_;
    const float band = slope_ * high + bandState_;
    const float low = slope_ * band + lowState_;
    bandState_ = slope_ * high + band;
    lowState_ = slope_ * band + low;
    return {low, band, high};
  }

 private:
  float damping_;
  float slope_ = 0;
  float scale_ = 0;
  float bandState_ = 0;
  float lowState_ = 0;
};

}  // namespace brakkon::synth
