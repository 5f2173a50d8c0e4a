#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/limiter.h"

namespace brakkon {

class WaveFile;

// Sums the playing voices into one stereo signal that never clips. A crowd of sounds is thinned: a clip asked for twice
// in one moment plays once, a clip has only a few voices, and past the voice limit the oldest repeated effect gives
// way. Loops are never dropped.
//
// The game calls it from one thread, and a sound device may call `Mix` from another. To record a game, make the mixer
// its output and call `Mix` after every frame.
class Mixer : public AudioOutput {
 public:
  static constexpr int kChannels = 2;
  static constexpr int kMaxVoices = 24;
  static constexpr int kMaxVoicesPerClip = 3;

  // A clip's file is `<folder>/<name>.wav`. One that cannot be read is logged once and stays silent.
  explicit Mixer(std::string folder);

  void Play(VoiceId id, const AudioClip& clip, float gain, bool loop) override;
  void Stop(VoiceId id) override;
  void SetGain(VoiceId id, float gain) override;
  void SetPaused(bool paused) override;

  // Fills `samples` with the next stretch of sound, left and right in turn.
  void Mix(std::span<float> samples);

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const WaveFile> wave;
    ClipKind kind;
    bool loop;
    float speed;
    float targetGain;
    float gain;  // Glides to the target, since a jump would click.
    double frame = 0;
    bool begun = false;
    bool stopping = false;
    bool ended = false;

    void Stop();
    void AddTo(std::span<float> samples, bool paused);
  };

  std::shared_ptr<const WaveFile> Load(const AudioClip& clip);
  bool MakeRoomFor(const WaveFile& wave, ClipKind kind);
  float NextSpeed();

  std::string folder_;
  std::map<std::string, std::shared_ptr<const WaveFile>, std::less<>> waves_;
  float pitchPhase_ = 0;

  std::mutex mutex_;           // Guards what follows.
  std::vector<Voice> voices_;  // Oldest first.
  bool paused_ = false;
  Limiter limiter_;
};

}  // namespace brakkon
