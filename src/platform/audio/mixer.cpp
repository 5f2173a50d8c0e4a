#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/audio/wave_file.h"
#include "platform/core/log.h"

namespace brakkon {
namespace {

constexpr float kGainStep = 1 / (0.008f * kSampleRate);
constexpr double kSameMomentFrames = 0.02 * kSampleRate;
// No more than this much of a piece of music is in the game's memory at a time.
constexpr std::size_t kMusicStretchFrames = 2 * kSampleRate;
constexpr float kPitchSpread = 0.09f;

}  // namespace

Mixer::Mixer(std::string folder) : folder_(std::move(folder)) {}

void Mixer::Play(VoiceId id, const AudioClip& clip, float gain, bool loop) {
  std::shared_ptr<const WaveFile> wave = Load(clip);
  if (!wave) return;

  const std::scoped_lock lock(mutex_);
  // Freed here, so that the sound thread never waits for a file to be unmapped.
  std::erase_if(voices_, [](const Voice& voice) { return voice.ended; });
  if (!loop && !MakeRoomFor(*wave, clip.kind)) return;
  voices_.push_back({.id = id,
                     .wave = std::move(wave),
                     .kind = clip.kind,
                     .loop = loop,
                     .speed = clip.kind == ClipKind::Repeated ? NextSpeed() : 1,
                     .targetGain = gain,
                     .gain = loop ? 0 : gain});  // A loop has no attack of its own.
}

void Mixer::Stop(VoiceId id) {
  const std::scoped_lock lock(mutex_);
  if (auto voice = std::ranges::find(voices_, id, &Voice::id); voice != voices_.end()) voice->Stop();
}

void Mixer::SetGain(VoiceId id, float gain) {
  const std::scoped_lock lock(mutex_);
  if (auto voice = std::ranges::find(voices_, id, &Voice::id); voice != voices_.end()) voice->targetGain = gain;
}

void Mixer::SetPaused(bool paused) {
  const std::scoped_lock lock(mutex_);
  paused_ = paused;
}

void Mixer::Mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.0f);
  const std::scoped_lock lock(mutex_);
  for (Voice& voice : voices_) voice.AddTo(samples, paused_);
  for (std::size_t i = 0; i + 1 < samples.size(); i += kChannels) limiter_.Process(samples[i], samples[i + 1]);
}

// One that has not begun needs no fade. Without a device none ever begins, and they would pile up.
void Mixer::Voice::Stop() {
  stopping = true;
  if (!begun) ended = true;
}

void Mixer::Voice::AddTo(std::span<float> samples, bool paused) {
  begun = true;
  const bool fading = stopping || paused;
  const std::size_t frames = wave->Frames();
  for (std::size_t i = 0; i + 1 < samples.size() && !ended; i += kChannels) {
    gain = std::clamp(fading ? 0 : targetGain, gain - kGainStep, gain + kGainStep);
    if (fading && gain == 0) {
      ended = stopping;
      return;
    }
    const auto before = static_cast<std::size_t>(frame);
    const std::size_t after = before + 1 < frames ? before + 1 : 0;
    const auto blend = static_cast<float>(frame - before);
    for (int channel = 0; channel < kChannels; ++channel) {
      const float from = wave->Sample(before, channel);
      samples[i + channel] += gain * (from + (wave->Sample(after, channel) - from) * blend);
    }
    if (kind == ClipKind::Music && after % kMusicStretchFrames == 0) wave->ReleasePages();
    frame += speed;
    if (frame >= frames) {
      frame = std::fmod(frame, frames);
      ended = !loop;
    }
  }
}

std::shared_ptr<const WaveFile> Mixer::Load(const AudioClip& clip) {
  if (auto known = waves_.find(clip.name); known != waves_.end()) return known->second;

  std::shared_ptr<const WaveFile> wave;
  try {
    wave = std::make_shared<WaveFile>(folder_ + "/" + std::string(clip.name) + ".wav");
    // Music is large, so it stays in memory only as long as its voice.
    if (clip.kind == ClipKind::Music) return wave;
  } catch (const std::runtime_error& error) {
    Log("{}", error.what());
  }
  waves_.emplace(clip.name, wave);
  return wave;
}

bool Mixer::MakeRoomFor(const WaveFile& wave, ClipKind kind) {
  const auto isEffect = [](const Voice& voice) { return !voice.loop && !voice.stopping; };
  const auto isSameClip = [&](const Voice& voice) { return isEffect(voice) && voice.wave.get() == &wave; };
  const auto isSameMoment = [&](const Voice& voice) { return isSameClip(voice) && voice.frame < kSameMomentFrames; };
  const auto isRepeated = [&](const Voice& voice) { return isEffect(voice) && voice.kind == ClipKind::Repeated; };
  const auto stopOldest = [&](const auto& matches) {
    const auto oldest = std::ranges::find_if(voices_, matches);
    if (oldest != voices_.end()) oldest->Stop();
    return oldest != voices_.end();
  };

  if (std::ranges::any_of(voices_, isSameMoment)) return false;
  if (std::ranges::count_if(voices_, isSameClip) >= kMaxVoicesPerClip) return stopOldest(isSameClip);
  if (std::ranges::count_if(voices_, isEffect) < kMaxVoices) return true;
  return stopOldest(isRepeated) || (kind != ClipKind::Repeated && stopOldest(isEffect));
}

// Steps of the golden ratio cover the range evenly, and no two neighbours are alike.
float Mixer::NextSpeed() {
  pitchPhase_ = std::fmod(pitchPhase_ + std::numbers::phi_v<float>, 1.0f);
  return 1 + (pitchPhase_ - 0.5f) * kPitchSpread;
}

}  // namespace brakkon
