/*
 * Keeps one list of voices for all sources and passes each change on to the output when there is
 * one. Sources add voices with Begin and remove them with End. Step counts them down at the end of
 * a frame and drops those that have run out, so Hears needs nothing but this list.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>
#include <limits>

#include "platform/audio/audio_source.h"

namespace brakkon {

void AudioListener::SetPaused(bool paused) {
  paused_ = paused;
  if (output_) output_->SetPaused(paused);
}

void AudioListener::Step(Phase phase) {
  if (phase != Phase::EndOfFrame) return;
  for (Voice& voice : voices_) {
    if (!paused_) voice.secondsLeft -= Time::RealDelta();
    // Volume and mute are plain fields that announce no change, so they are polled here, even
    // while paused.
    const float gain = GainOf(*voice.source);
    if (output_ && gain != voice.gain) output_->SetGain(voice.id, gain);
    voice.gain = gain;
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.secondsLeft <= Time::kTolerance; });
}

void AudioListener::Begin(const AudioSource& source, const AudioClip& clip, bool isOneShot) {
  if (!isOneShot) End(source, /*oneShotsToo=*/false);
  // Comes after End, so starting a nameless clip still ends what the source's earlier Play began.
  if (clip.name.empty()) return;
  const bool loop = source.loop && !isOneShot;
  // Subtracting time from infinity leaves infinity, so a loop never runs out in Step and lasts
  // until End.
  const Voice voice{.id = ++lastId_,
                    .source = &source,
                    .isOneShot = isOneShot,
                    .secondsLeft = loop ? std::numeric_limits<float>::infinity() : clip.seconds,
                    .gain = GainOf(source)};
  voices_.push_back(voice);
  if (output_) output_->Play(voice.id, clip, voice.gain, loop);
}

void AudioListener::End(const AudioSource& source, bool oneShotsToo) {
  std::erase_if(voices_, [&](const Voice& voice) {
    const bool ends = voice.source == &source && (oneShotsToo || !voice.isOneShot);
    if (ends && output_) output_->Stop(voice.id);
    return ends;
  });
}

bool AudioListener::Hears(const AudioSource& source) const {
  return std::ranges::find(voices_, &source, &Voice::source) != voices_.end();
}

float AudioListener::GainOf(const AudioSource& source) const {
  if (source.mute) return 0;
  return std::clamp(source.volume * (source.ignoreListenerVolume ? 1 : volume), 0.0f, 1.0f);
}

}  // namespace brakkon
