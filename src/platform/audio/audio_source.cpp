/*
 * Hands a source's requests to the listener, which keeps the voices; only starting one requires
 * the source to be live.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_listener.h"

namespace brakkon {

// Voices hold a bare pointer to their source, which the listener's Step follows, so they must go
// first.
AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play() {
  if (IsLive()) Engine::Get<AudioListener>().Begin(*this, clip, /*isOneShot=*/false);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
  if (IsLive()) Engine::Get<AudioListener>().Begin(*this, oneShot, /*isOneShot=*/true);
}

void AudioSource::Stop() { Engine::Get<AudioListener>().End(*this, /*oneShotsToo=*/true); }

bool AudioSource::IsPlaying() const { return Engine::Get<AudioListener>().Hears(*this); }

}  // namespace brakkon
