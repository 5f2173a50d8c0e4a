#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace brakkon {

// Names one playing of a clip. A game never uses an id twice.
using VoiceId = std::uint64_t;

// Where the game's sound goes. It may drop or end a voice on its own; calls that name such a voice do nothing.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual void Play(VoiceId voice, const AudioClip& clip, float gain, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace brakkon
