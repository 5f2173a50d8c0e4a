#pragma once

#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/core/time.h"

namespace brakkon {

// Hears each sound that the game plays aloud, and when, in seconds of game time.
class Ears : public AudioOutput {
 public:
  struct Note {
    AudioClip clip;
    double at;
  };

  void Play(VoiceId, const AudioClip& clip, float gain, bool) override {
    if (gain <= 0) return;
    heard.push_back({clip, Time::Elapsed()});
    OnHeard(clip);
  }
  void Stop(VoiceId) override {}
  void SetGain(VoiceId, float) override {}
  void SetPaused(bool) override {}

  std::vector<Note> heard;

 protected:
  // For ears that note more of the moment at which a sound begins.
  virtual void OnHeard(const AudioClip& /*clip*/) {}
};

}  // namespace brakkon
