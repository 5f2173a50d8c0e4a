/*
 * Turns an effect's layers into finished samples, and spells melodies out as layers. Bake renders
 * either a one-shot, with optional reverberation and a fade, or a loop, and sets the loudness
 * last, so that all earlier steps are part of what is measured.
 */
#include "platform/audio/synth/effect.h"

#include <algorithm>
#include <utility>

#include "platform/audio/synth/mastering.h"
#include "platform/audio/synth/notes.h"

namespace brakkon::synth {
namespace {

constexpr float kLoudnessWindow = 0.1f;
constexpr float kFadeShare = 0.2f;
constexpr float kJoinSeconds = 0.02f;

Samples BakeOnce(const Effect& effect, int frames) {
  Samples samples = Render(effect.layers);
  samples.resize(frames);
  if (effect.finish.room > 0) {
    const Samples wet = Reverberate(samples, effect.clip.seconds);
    for (int i = 0; i < frames; ++i) samples[i] += wet[i] * effect.finish.room;
  }
  samples = RemoveRumble(std::move(samples));
  // Fades the last fifth to exactly zero: of 1000 frames, frame 799 still has factor 1, frame 900
  // has 0.495 and frame 999 has 0.
  for (int i = 0; i < frames; ++i) samples[i] *= std::min((frames - 1 - i) / (frames * kFadeShare), 1.0f);
  return samples;
}

// Keeps the second time round, when attacks and filters have settled, and blends the third into its start.
Samples BakeLoop(const Effect& effect, int frames) {
  const Samples held = RemoveRumble(Render(effect.layers, {.heldSeconds = 2 * effect.clip.seconds + kJoinSeconds}));
  Samples samples(held.begin() + frames, held.begin() + 2 * frames);
  const int join = ToFrames(kJoinSeconds);
  // At i = 0 the sample is wholly held[2 * frames], the one that follows the last kept sample, so
  // the wrap makes no jump; that weight then shrinks over the join.
  for (int i = 0; i < join; ++i) samples[i] += (held[2 * frames + i] - samples[i]) * (join - i) / join;
  return samples;
}

}  // namespace

Samples Bake(const Effect& effect) {
  const int frames = ToFrames(effect.clip.seconds);
  Samples samples = effect.clip.IsLooping() ? BakeLoop(effect, frames) : BakeOnce(effect, frames);
  // Levels in dB subtract: a target of -12 with -20 measured asks for a gain of 8.
  Amplify(samples, effect.finish.loudness - MeasureLoudness(samples, kLoudnessWindow));
  return samples;
}

Layers Phrase(const Layers& instrument, std::string_view notes, float step, float at) {
  Layers phrase;
  for (std::string_view note : Words(notes)) {
    if (note != "-") {
      const float hertz = KeyToHertz(ParseKey(note));
      // Copied, because the instrument's pitches are ratios that the next note needs unchanged: 2
      // played on A4 becomes 880 Hz.
      for (Layer layer : instrument) {
        layer.pitch.from *= hertz;
        layer.pitch.to *= hertz;
        layer.at += at;
        phrase.push_back(layer);
      }
    }
    at += step;
  }
  return phrase;
}

}  // namespace brakkon::synth
