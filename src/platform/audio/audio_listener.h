#pragma once

#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/core/engine.h"

namespace brakkon {

class AudioSource;

// The ear that all sources play to: `Engine::Get<AudioListener>()`. It times every sound by the game's own frames and
// only tells the output, never asks it, so a game runs the same with and without sound.
class AudioListener : public System {
 public:
  // Scales every source that does not ignore it.
  float volume = 1;

  ~AudioListener() override { SetPaused(false); }

  // Holds every sound where it is.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

  void Step(Phase phase) override;

 private:
  friend class AudioSource;

  struct Voice {
    VoiceId id;
    const AudioSource* source;
    bool isOneShot;
    float secondsLeft;
    float gain;
  };

  void Begin(const AudioSource& source, const AudioClip& clip, bool isOneShot);
  void End(const AudioSource& source, bool oneShotsToo);
  bool Hears(const AudioSource& source) const;
  float GainOf(const AudioSource& source) const;

  AudioOutput* output_ = Outside().audio;
  std::vector<Voice> voices_;
  VoiceId lastId_ = 0;
  bool paused_ = false;
};

}  // namespace brakkon
