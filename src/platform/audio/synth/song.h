#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth/layer.h"

namespace brakkon::synth {

struct Instrument {
  Layers layers;           // Their pitches are multiples of the note's, or plain hertz in a drum.
  float level = 0;         // Loudness of one note in dB; only the differences between instruments matter.
  bool sustained = false;  // Holds for the length of a note, where others ring out on their own.
  float pan = 0;           // From -1, left, to 1, right.
  float room = 0;
  float echo = 0;
  float pump = 0;  // How far it ducks on every beat, to make way for the bass drum.
};

// What one instrument plays through a section, repeated as needed. A bar has sixteen steps and ends at a '|'.
//
// A `tune` is notes and rests with their lengths in steps:  "A4:3 C5:1 -:4 E5:8 |"
//
// A `pattern` has a character a step:  "0-.0 x... 2-.o 3.1. |"
//   0 to 9   the tones of the bar's chord, counted from the first root at or above `lowest`
//   x, o     the whole chord in the octave from `lowest`, or a stroke of a drum, which has no `lowest`; o is softer
//   -        holds
//   .        rests
struct Track {
  const Instrument* instrument;
  std::string_view pattern{};
  std::string_view lowest{};
  std::string_view tune{};
  int octaves = 0;
};

inline Track Tune(const Instrument& instrument, std::string_view tune, int octaves = 0) {
  return {.instrument = &instrument, .tune = tune, .octaves = octaves};
}

struct Section {
  std::string_view chords;  // One a bar.
  std::vector<Track> tracks;
};

struct Song {
  AudioClip clip;
  float loudness;  // Of the whole, in dB below full scale.
  int beatsPerMinute;
  float swing = 0;  // The share of a step by which every second eighth note is late.
  std::vector<Section> sections;
};

// A stereo loop, left and right in turn. What rings on past the end is heard at the start.
Samples Bake(const Song& song);

}  // namespace brakkon::synth
