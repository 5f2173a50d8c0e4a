#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth/layer.h"

namespace brakkon::synth {

struct Finish {
  float loudness;  // Of the loudest tenth of a second, in dB below full scale. The layers' gains only set the blend.
  float room = 0;  // How much reverberation is added.
};

struct Effect {
  AudioClip clip;
  Finish finish;
  Layers layers;
};

// A sound effect made of any number of layers and phrases.
template <class... Parts>
Effect Recipe(const AudioClip& clip, Finish finish, const Parts&... parts) {
  Effect effect{clip, finish, {}};
  for (const Layers& part : {Layers{parts}...}) effect.layers.insert(effect.layers.end(), part.begin(), part.end());
  return effect;
}

// One mono channel of the clip's length that ends in silence or, for a loop, where it began. The layers of a loop are
// held throughout; give them whole pitches and wobble rates, so that they are in step at the join.
Samples Bake(const Effect& effect);

// The instrument, whose pitches are multiples of the note's, playing "C5 E5 - G5": a note or a rest each `step`
// seconds.
Layers Phrase(const Layers& instrument, std::string_view notes, float step, float at = 0);

}  // namespace brakkon::synth
