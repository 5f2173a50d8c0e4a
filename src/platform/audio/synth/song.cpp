/*
 * Renders a song to a stereo loop. Bake reads the score once and performs it twice, once a side,
 * then interleaves the two and sets the loudness. A performance adds each note to three loop-long
 * buffers, dry, room and echo, which Finish mixes into one. The sides differ in panning, echo time
 * and, for instruments with room, the seed of the sound.
 */
#include "platform/audio/synth/song.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "platform/audio/synth/mastering.h"
#include "platform/audio/synth/notes.h"
#include "platform/audio/synth/score.h"

namespace brakkon::synth {
namespace {

constexpr float kNoteWindow = 0.1f;
constexpr float kHeldShare = 0.85f;
constexpr float kPumpShareOfBeat = 0.5f;
constexpr float kPumpAttackShareOfBeat = 0.03f;
constexpr int kEchoSteps[2] = {3, 4};
constexpr float kEchoFeedback = 0.35f;
constexpr float kRoomSeconds = 1.7f;
constexpr float kRunUpSeconds = 4;

// Plays a score into one side of the stereo pair.
class Performance {
 public:
  Performance(const Song& song, const Score& score, int side)
      : song_(song),
        side_(side),
        stepFrames_(kSampleRate * 60 / (song.beatsPerMinute * kStepsPerBeat)),
        dry_(score.steps * stepFrames_),
        room_(dry_.size()),
        echo_(dry_.size()) {
    for (const Note& note : score.notes) Play(note);
  }

  // The end of the loop is played once more before its start, so that the echoes are already ringing there.
  Samples Finish() const {
    // The loop has to last at least this long, as the run-up is cut from its end.
    const int runUp = ToFrames(kRunUpSeconds);
    const auto withRunUp = [&](Samples samples) {
      // Copied out first, because a vector cannot insert a range of its own elements.
      const Samples end(samples.end() - runUp, samples.end());
      samples.insert(samples.begin(), end.begin(), end.end());
      return samples;
    };
    Samples mix = withRunUp(dry_);
    Samples echo = withRunUp(echo_);
    const Samples room = Reverberate(withRunUp(room_), kRoomSeconds, side_);
    const std::size_t delay = kEchoSteps[side_] * stepFrames_;
    for (std::size_t i = delay; i < mix.size(); ++i) {
      // Going forwards, each repeat feeds the next: 1, 0.35, 0.1225 and so on. The mix takes the
      // echo one delay late, so the dry note is not doubled.
      echo[i] += echo[i - delay] * kEchoFeedback;
      mix[i] += echo[i - delay] + room[i];
    }
    mix = RemoveRumble(std::move(mix));
    // Cut only after filtering, so that the filter starts up in the part thrown away.
    mix.erase(mix.begin(), mix.begin() + runUp);
    return mix;
  }

 private:
  void Play(const Note& note) {
    const Instrument& instrument = *note.instrument;
    // Keeps the power of both sides together constant: a pan of 0.5 gives 0.707 left and 1.225
    // right, whose squares add up to 2.
    const float gain = note.strength * std::sqrt(1 + (side_ == 0 ? -instrument.pan : instrument.pan));
    const float lateness = note.step % kStepsPerBeat == kStepsPerBeat / 2 ? song_.swing : 0;
    std::size_t frame = note.step * stepFrames_ + static_cast<int>(lateness * stepFrames_);
    for (float sample : SoundOf(note)) {
      // A note that rings past the end goes on at the start of the loop.
      if (frame == dry_.size()) frame = 0;
      sample *= gain;
      if (instrument.pump > 0) sample *= 1 - instrument.pump * DuckAt(frame);
      dry_[frame] += sample;
      room_[frame] += sample * instrument.room;
      echo_[frame] += sample * instrument.echo;
      ++frame;
    }
  }

  // Rises from 0 at the beat to about 0.94 within 3% of it, then falls to 0 at half a beat; a
  // quarter in, it is 0.5.
  float DuckAt(std::size_t frame) const {
    const int beatFrames = stepFrames_ * kStepsPerBeat;
    const float beat = static_cast<float>(frame % beatFrames) / beatFrames;
    return std::max(std::min(beat / kPumpAttackShareOfBeat, 1 - beat / kPumpShareOfBeat), 0.0f);
  }

  // Renders each sound once for a key and held length; strength and pan stay out of the map's key
  // because Play applies them. Instruments that are not sustained share one sound for all lengths.
  const Samples& SoundOf(const Note& note) {
    const Instrument& instrument = *note.instrument;
    const int heldSteps = instrument.sustained ? note.steps : 0;
    Samples& sound = sounds_[{&instrument, note.key, heldSteps}];
    if (!sound.empty()) return sound;

    // An instrument in the middle of the room sounds the same on both sides; a reverberant one is spread between them.
    const unsigned seed = note.key.value_or(0) + (instrument.room > 0 ? side_ * 101 : 0);
    sound = Render(instrument.layers, {.pitchFactor = note.key ? KeyToHertz(*note.key) : 1,
                                       .heldSeconds = kHeldShare * heldSteps * stepFrames_ / kSampleRate,
                                       .seed = seed});
    Amplify(sound, instrument.level - MeasureLoudness(sound, kNoteWindow));
    return sound;
  }

  const Song& song_;
  int side_;
  // Declared before the buffers, whose sizes are worked out from it.
  int stepFrames_;
  Samples dry_;
  Samples room_;
  Samples echo_;
  std::map<std::tuple<const Instrument*, std::optional<int>, int>, Samples> sounds_;
};

}  // namespace

Samples Bake(const Song& song) {
  const Score score = ReadScore(song);
  const Samples left = Performance(song, score, 0).Finish();
  const Samples right = Performance(song, score, 1).Finish();

  Samples stereo;
  stereo.reserve(2 * left.size());
  for (std::size_t i = 0; i < left.size(); ++i) stereo.insert(stereo.end(), {left[i], right[i]});
  // Measured on the left alone, but one gain for both sides keeps their balance.
  Amplify(stereo, song.loudness - MeasureLoudness(left, song.clip.seconds));
  return stereo;
}

}  // namespace brakkon::synth
