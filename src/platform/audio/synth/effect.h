#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth/layer.h"

namespace brakkon::synth {

// The recipe of a sound effect.
struct Effect {
  AudioClip clip;
  float loudness;  // Of its loudest tenth of a second, in dB below full scale. The layers' gains only set the blend.
  Layers layers;
  float room = 0;  // How much reverberation is added.
};

// One mono channel of the clip's length that ends in silence or, for a loop, where it began. The layers of a loop are
// held throughout; give them whole pitches and wobble rates, so that they are in step at the join.
Samples Bake(const Effect& effect);

// The instrument, whose pitches are multiples of the note's, playing "C5 E5 - G5": a note or a rest each `step`
// seconds.
Layers Phrase(const Layers& instrument, std::string_view notes, float step, float at = 0);

Layers operator+(Layers first, const Layers& second);

}  // namespace brakkon::synth
