/*
 * Reads note and chord names into semitone numbers and turns those into frequencies. ParseKey and
 * ParseChord both take the root off the front of a view with TakePitchClass and then interpret
 * what is left, as an octave or as a chord quality.
 */
#include "platform/audio/synth/notes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace brakkon::synth {
namespace {

// Takes the letter and its sharp or flat off the front of `name`, and gives their semitones above C.
int TakePitchClass(std::string_view& name) {
  // A letter's position is its number of semitones above C, with underscores holding the places of
  // the black keys: F is 5, so F# gives 6. Cb gives -1 and B# gives 12; the result is not wrapped.
  constexpr std::string_view kKeyboard = "C_D_EF_G_A_B";
  const std::size_t natural = name.empty() ? kKeyboard.npos : kKeyboard.find(name.front());
  if (natural == kKeyboard.npos) throw std::runtime_error("Not a note: " + std::string(name));
  name.remove_prefix(1);
  const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
  if (accidental != 0) name.remove_prefix(1);
  return static_cast<int>(natural) + accidental;
}

}  // namespace

int ParseKey(std::string_view name) {
  std::string_view octave = name;
  const int pitchClass = TakePitchClass(octave);
  if (octave.size() != 1 || !std::isdigit(octave.front())) throw std::runtime_error("No octave: " + std::string(name));
  // Octave 4 starts at 60, so A4 is 9 + 12 * 5 = 69. An unwrapped Cb4 lands correctly on 59, the
  // same key as B3.
  return pitchClass + kOctave * (octave.front() - '0' + 1);
}

float KeyToHertz(int key) { return 440 * std::exp2(static_cast<float>(key - 69) / kOctave); }

std::vector<int> ParseChord(std::string_view name) {
  static const std::map<std::string_view, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}}};
  std::string_view rest = name;
  const int root = TakePitchClass(rest);
  // Only the text after the root is looked up, and nothing left means a major chord. In "Bbmaj7"
  // the flat is already gone, which leaves "maj7".
  const auto quality = kQualities.find(rest);
  if (quality == kQualities.end()) throw std::runtime_error("Not a chord: " + std::string(name));
  std::vector<int> keys = quality->second;
  // For "F#m" the root 6 turns {0, 3, 7} into {6, 9, 13}; keys may pass the octave.
  for (int& key : keys) key += root;
  return keys;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    // With no space left, find gives npos and the minimum takes the rest as the last word.
    const std::size_t length = std::min(text.find(' '), text.size());
    if (length > 0) words.push_back(text.substr(0, length));
    // Removes at least one character, so a leading space is skipped and the loop always ends; runs
    // of spaces yield no empty words.
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return words;
}

}  // namespace brakkon::synth
