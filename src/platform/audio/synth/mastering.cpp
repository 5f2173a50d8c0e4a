/*
 * Provides the finishing steps for rendered sound: reverberation, rumble removal, loudness
 * measurement and gain. Reverberate feeds a high-passed copy through six parallel echo lines and
 * then through three scattering stages in series. The other steps reuse the same high-pass at
 * different cutoffs or the shared soft clipper.
 */
#include "platform/audio/synth/mastering.h"

#include <utility>

#include "platform/audio/limiter.h"
#include "platform/audio/synth/filter.h"

namespace brakkon::synth {
namespace {

// Delays in frames, all prime so that their echoes never line up.
constexpr std::size_t kWallDelays[2][6] = {{1051, 1249, 1423, 1613, 1801, 2011}, {1097, 1213, 1481, 1571, 1867, 1973}};
constexpr std::size_t kScatterDelays[2][3] = {{563, 337, 149}, {541, 359, 163}};
constexpr float kWallBrightness = 0.55f;
constexpr float kWallShare = 0.2f;
constexpr float kScatter = 0.6f;
constexpr float kLowestEchoHertz = 220;

constexpr float kRumbleHertz = 28;
constexpr float kQuietBassHertz = 140;
constexpr float kKnee = 0.6f;
constexpr float kCeiling = 0.9f;

Samples HighPass(Samples samples, float hertz) {
  Filter filter(hertz);
  // The offset keeps a dying tail out of the denormal range, where arithmetic is very slow.
  for (float& sample : samples) sample = filter.Process(sample + 1e-9f).high;
  return samples;
}

void AddWall(Samples& wet, const Samples& dry, std::size_t delay, float seconds) {
  // Each trip round the line takes `delay` frames, so this loses 60 dB in `seconds` whatever the
  // delay. If `seconds` spans four trips, the feedback is 0.178, and four of those make 0.001.
  const float feedback = std::pow(0.001f, delay / (seconds * kSampleRate));
  Samples line(delay);
  float dulled = 0;
  for (std::size_t i = 0, slot = 0; i < dry.size(); ++i, slot = slot + 1 < delay ? slot + 1 : 0) {
    // A one-pole low-pass inside the loop: every trip dulls the echo again, so high tones die away
    // sooner.
    dulled += (line[slot] - dulled) * kWallBrightness;
    wet[i] += dulled * kWallShare;
    // Written after the slot is read, so an input is first heard `delay` frames later and the dry
    // sound stays out of `wet`.
    line[slot] = dry[i] + dulled * feedback + 1e-9f;
  }
}

void Scatter(Samples& samples, std::size_t delay) {
  Samples line(delay);
  for (std::size_t i = 0, slot = 0; i < samples.size(); ++i, slot = slot + 1 < delay ? slot + 1 : 0) {
    const float fed = samples[i] + line[slot] * kScatter;
    // Together with the feedback above, this forms an all-pass: it smears echoes in time but
    // leaves the strength of every frequency alone.
    samples[i] = line[slot] - fed * kScatter;
    line[slot] = fed;
  }
}

}  // namespace

Samples Reverberate(const Samples& dry, float seconds, int side) {
  const Samples bright = HighPass(dry, kLowestEchoHertz);
  Samples wet(dry.size());
  for (std::size_t delay : kWallDelays[side]) AddWall(wet, bright, delay, seconds);
  for (std::size_t delay : kScatterDelays[side]) Scatter(wet, delay);
  return wet;
}

Samples RemoveRumble(Samples samples) { return HighPass(std::move(samples), kRumbleHertz); }

float MeasureLoudness(const Samples& samples, float windowSeconds) {
  const Samples heard = HighPass(samples, kQuietBassHertz);
  const std::size_t window = ToFrames(windowSeconds);
  double energy = 0;
  double highest = 0;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    energy += heard[i] * heard[i];
    // Drops the sample that leaves the window, which saves summing the whole window again at each
    // step.
    if (i >= window) energy -= heard[i - window] * heard[i - window];
    highest = std::max(highest, energy);
  }
  // Divides by the full window even when the sound is shorter, as if silence made up the rest.
  return static_cast<float>(10 * std::log10(highest / window));
}

void Amplify(Samples& samples, float decibels) {
  const float gain = std::pow(10.0f, decibels / 20);
  // Up to 0.6 the gain is exact; above, peaks bend towards 0.9, so that 0.9 itself becomes 0.828.
  for (float& sample : samples) sample = SoftClip(sample * gain, kKnee, kCeiling);
}

}  // namespace brakkon::synth
