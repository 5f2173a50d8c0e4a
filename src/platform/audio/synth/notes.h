#pragma once

#include <string_view>
#include <vector>

namespace brakkon::synth {

// Keys count semitones, with 69 for the A of 440 Hz. Text that cannot be read throws.
inline constexpr int kOctave = 12;

// "A4", "F#5", "Bb2".
int ParseKey(std::string_view name);

float KeyToHertz(int key);

// "C", "F#m", "G7", "Dm7", "Bbmaj7", "Esus4": the chord's keys in the lowest octave, root first.
std::vector<int> ParseChord(std::string_view name);

// The text between spaces.
std::vector<std::string_view> Words(std::string_view text);

}  // namespace brakkon::synth
