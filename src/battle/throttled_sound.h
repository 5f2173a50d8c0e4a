#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/time.h"

namespace brakkon {

// Spaces out a sound that many objects may ask for in the same moment.
class ThrottledSound {
 public:
  AudioSource* source = nullptr;
  // The least game time between two plays, in seconds.
  float interval = 0.04f;

  void Play() { Play(*source); }

  // Plays another clip within the same pause, for an object whose sounds must never ring out together.
  void Play(AudioSource& clip) {
    if (Time::Elapsed() <= silentUntil) return;
    silentUntil = Time::Elapsed() + interval;
    clip.PlayOneShot();
  }

 private:
  double silentUntil = -1;
};

}  // namespace brakkon
