#pragma once

#include <optional>

#include "platform/audio/synth/song.h"

namespace brakkon::synth {

inline constexpr int kStepsPerBeat = 4;
inline constexpr int kStepsPerBar = 16;

struct Note {
  const Instrument* instrument;
  std::optional<int> key;  // A drum has none.
  int step;
  int steps = 1;
  float strength = 1;
};

// A song written out note by note.
struct Score {
  std::vector<Note> notes;
  int steps = 0;
};

// Throws, quoting the bar, if one is too long or too short.
Score ReadScore(const Song& song);

}  // namespace brakkon::synth
