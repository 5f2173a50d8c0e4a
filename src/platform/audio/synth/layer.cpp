/*
 * Renders layers to samples by running each through a fixed chain: oscillators, then the low, band
 * and high filters, then the envelope with drive and tremolo. Render places every result at its
 * layer's start time and sums them. Pitch, overtone depth and cutoffs are refreshed once per
 * control block, while phases, filter states and the envelope advance with each sample.
 */
#include "platform/audio/synth/layer.h"

#include <random>

#include "platform/audio/synth/filter.h"

namespace brakkon::synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSixtyDecibels = 6.908f;  // ln 1000

// Sweeps and wobbles move slowly enough to be worked out only this often.
constexpr int kControlFrames = 16;

float ValueAt(const Sweep& sweep, float time) {
  // Besides saving the power, this keeps a sweep left at 0 from dividing zero by zero.
  if (sweep.from == sweep.to) return sweep.from;
  // Moves by equal ratios, so a slide sounds even: from 400 to 100 Hz in 0.2 s it is at 200 Hz
  // after 0.1 s. Past the end it stays at `to`.
  return sweep.from * std::pow(sweep.to / sweep.from, std::min(time / sweep.seconds, 1.0f));
}

float Fraction(float value) { return value - std::floor(value); }

// Rounds off a wave's jump at phase 0, which would otherwise fold back as false tones.
float EdgeCorrection(float phase, float step) {
  // Counts the distance to the jump in samples, so only the sample on either side is changed. With
  // phase 0.01 and step 0.02 the distance is 0.5 and the correction 0.25.
  const float distance = std::min(phase, 1 - phase) / step;
  if (distance >= 1) return 0;
  return (phase < 0.5f ? 1 : -1) * (1 - distance) * (1 - distance);
}

// It falls, which puts it in phase with a sine of the same pitch: layered, they add up.
float Saw(float phase, float step) { return 1 - 2 * phase - EdgeCorrection(phase, step); }

class Oscillator {
 public:
  // Keeps a reference to the layer, which must outlive the oscillator.
  Oscillator(const Layer& layer, float tuning, unsigned seed) : layer_(layer), tuning_(tuning), random_(seed) {
    // Detuned copies start at a random phase, so that they do not all begin in step; the main one
    // starts at 0.
    if (tuning != 1) phase_ = Fraction(Noise());
  }

  float Next(float hertz, float overtoneDepth) {
    const float step = hertz * tuning_ / kSampleRate;
    float phase = phase_;
    if (overtoneDepth > 0) {
      // Bends only the local phase. The running `phase_` advances evenly, so the overtone colours
      // the wave without shifting its pitch.
      phase = Fraction(phase + overtoneDepth * std::sin(kTurn * overtonePhase_) / kTurn);
      overtonePhase_ = Fraction(overtonePhase_ + step * layer_.overtone.ratio);
    }
    // Draws a new value once per cycle. As `held_` starts at 0, a Crackle that begins at phase 0
    // is silent for its first cycle.
    if (phase_ + step >= 1) held_ = Noise();
    phase_ = Fraction(phase_ + step);
    return Shape(phase, step);
  }

 private:
  float Noise() { return 2.0f * random_() / std::mt19937::max() - 1; }

  float Shape(float phase, float step) {
    switch (layer_.wave) {
      case Wave::Sine:
        return std::sin(kTurn * phase);
      case Wave::Triangle:
        return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
      case Wave::Saw:
        return Saw(phase, step);
      case Wave::Square:
        // Two saws half a cycle apart cancel their slopes and leave two levels: at phase 0.25 this
        // is 0.5 - (-0.5) = 1, and at 0.75 it is -1. Both jumps come out already rounded.
        return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
      case Wave::Noise:
        return Noise();
      case Wave::Crackle:
        return held_;
    }
    return 0;
  }

  const Layer& layer_;
  float tuning_;
  std::mt19937 random_;
  float phase_ = 0;
  float overtonePhase_ = 0;
  float held_ = 0;
};

Samples Oscillate(const Layer& layer, const Touch& touch, int frames) {
  std::vector<Oscillator> oscillators{{layer, 1, touch.seed}};
  if (layer.detune > 0) {
    oscillators.emplace_back(layer, 1 + layer.detune, touch.seed + 1);
    oscillators.emplace_back(layer, 1 - layer.detune, touch.seed + 2);
  }
  // Copies with unrelated phases add in power, not in amplitude, so three of them get 0.577 each
  // rather than a third.
  const float share = 1 / std::sqrt(static_cast<float>(oscillators.size()));

  Samples samples(frames);
  float hertz = 0;
  float overtoneDepth = 0;
  for (int i = 0; i < frames; ++i) {
    if (i % kControlFrames == 0) {
      const float time = static_cast<float>(i) / kSampleRate;
      const float vibrato = 1 + layer.vibrato.depth * std::sin(kTurn * layer.vibrato.rate * time);
      hertz = ValueAt(layer.pitch, time) * touch.pitchFactor * vibrato;
      overtoneDepth = layer.overtone.depth * std::exp(-kSixtyDecibels * time / layer.overtone.decay);
    }
    for (Oscillator& oscillator : oscillators) samples[i] += share * oscillator.Next(hertz, overtoneDepth);
  }
  return samples;
}

void ApplyFilter(Samples& samples, const Sweep& cutoff, float resonance, float Filter::Bands::*output) {
  // A cutoff of 0, the default, means that the layer does without this filter.
  if (cutoff.from == 0) return;
  Filter filter(cutoff.from, resonance);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i % kControlFrames == 0) filter.SetCutoff(ValueAt(cutoff, static_cast<float>(i) / kSampleRate));
    samples[i] = filter.Process(samples[i]).*output;
  }
}

// The drive comes after the envelope, so that it fattens the start of a sound and leaves its tail clean.
void ApplyEnvelope(Samples& samples, const Layer& layer, float decayStart) {
  // The factor for one sample: multiplied up over `decay` seconds it reaches exp(-6.908), or
  // 0.001, which is 60 dB down.
  const float fall = std::exp(-kSixtyDecibels / (layer.decay * kSampleRate));
  float level = 1;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    if (time > decayStart) level *= fall;
    float sample = samples[i] * level * std::min(time / layer.attack, 1.0f);
    // Dividing by tanh(drive) keeps an input of 1 at 1, so drive lifts the quieter parts without
    // raising full scale.
    if (layer.drive > 0) sample = std::tanh(sample * layer.drive) / std::tanh(layer.drive);
    if (layer.tremolo.depth > 0)
      sample *= 1 - layer.tremolo.depth * (1 - std::cos(kTurn * layer.tremolo.rate * time)) / 2;
    samples[i] = sample * layer.gain;
  }
}

Samples RenderLayer(const Layer& layer, const Touch& touch) {
  // A touch can lengthen a layer but not cut short its own attack and hold. The decay is added to
  // the length, so the render ends 60 dB down.
  const float decayStart = std::max(layer.attack + layer.hold, touch.heldSeconds);
  Samples samples = Oscillate(layer, touch, ToFrames(decayStart + layer.decay));
  ApplyFilter(samples, layer.lowPass, layer.resonance, &Filter::Bands::low);
  ApplyFilter(samples, layer.bandPass, layer.resonance, &Filter::Bands::band);
  ApplyFilter(samples, layer.highPass, layer.resonance, &Filter::Bands::high);
  ApplyEnvelope(samples, layer, decayStart);
  return samples;
}

}  // namespace

int ToFrames(float seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

Samples Render(const Layers& layers, const Touch& touch) {
  constexpr unsigned kSeedsPerLayer = 1009;
  Samples sum;
  Touch ownTouch = touch;
  for (const Layer& layer : layers) {
    // Spaces the seeds out, since a detuned layer also uses the next two; otherwise neighbouring
    // layers could share their noise.
    ownTouch.seed += kSeedsPerLayer;
    const Samples samples = RenderLayer(layer, ownTouch);
    const std::size_t start = ToFrames(layer.at);
    // Grows but never shrinks, as a later layer may end sooner. New samples are zero, so a gap
    // before a layer is silence.
    sum.resize(std::max(sum.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) sum[start + i] += samples[i];
  }
  return sum;
}

}  // namespace brakkon::synth
