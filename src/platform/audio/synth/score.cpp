/*
 * Turns a song's text into a flat list of notes on one running step count. Each chord of a section
 * stands for one bar, in which every track adds the notes of its tune, its pattern or both. The
 * notes point at the song's instruments, so the song must outlive the score.
 */
#include "platform/audio/synth/score.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "platform/audio/synth/notes.h"

namespace brakkon::synth {
namespace {

constexpr float kSoftStrength = 0.45f;
constexpr int kTriad = 3;

// Ends once no words are left, so a closing '|' adds no empty bar, and a last bar without one
// still counts.
std::vector<std::string_view> Bars(std::string_view text) {
  std::vector<std::string_view> bars;
  while (!Words(text).empty()) {
    bars.push_back(text.substr(0, text.find('|')));
    text.remove_prefix(std::min(bars.back().size() + 1, text.size()));
  }
  return bars;
}

void CheckLength(std::string_view bar, int steps) {
  if (steps != kStepsPerBar) throw std::runtime_error("Not a whole bar: " + std::string(bar));
}

// The second % is for keys below `lowest`, whose remainder is negative: with 12 keys to the
// octave, 45 from 50 gives -5, then 7, hence 57.
int FirstAtOrAbove(int lowest, int key) { return lowest + ((key - lowest) % kOctave + kOctave) % kOctave; }

void ReadTuneBar(Score& score, const Track& track, std::string_view bar) {
  int step = 0;
  for (std::string_view word : Words(bar)) {
    const std::size_t colon = word.find(':');
    const std::string_view name = word.substr(0, colon);
    const int steps = std::stoi(std::string(word.substr(colon + 1)));
    if (name != "-") {
      score.notes.push_back({track.instrument, ParseKey(name) + track.octaves * kOctave, score.steps + step, steps});
    }
    step += steps;
  }
  CheckLength(bar, step);
}

std::vector<std::optional<int>> KeysOf(char symbol, const Track& track, const std::vector<int>& chord) {
  if (track.lowest.empty()) return {std::nullopt};
  const int lowest = ParseKey(track.lowest);
  if (std::isdigit(symbol)) {
    const int tone = symbol - '0';
    // Tone 4 of {60, 64, 67} is the second tone, an octave up: from 40 the root lands on 48, and
    // 48 + 64 - 60 + 12 = 64.
    return {FirstAtOrAbove(lowest, chord[0]) + chord[tone % kTriad] - chord[0] + tone / kTriad * kOctave};
  }
  std::vector<std::optional<int>> keys;
  // Each tone is folded by itself, so from 50 the chord {60, 64, 67} becomes 60, 52, 55.
  for (int key : chord) keys.emplace_back(FirstAtOrAbove(lowest, key));
  return keys;
}

void ReadPatternBar(Score& score, const Track& track, std::string_view bar, const std::vector<int>& chord) {
  std::string symbols(bar);
  std::erase(symbols, ' ');
  CheckLength(bar, static_cast<int>(symbols.size()));
  for (int step = 0; step < kStepsPerBar; ++step) {
    const char symbol = symbols[step];
    if (symbol == '.' || symbol == '-') continue;
    // A hold stops at the end of its bar; a '-' that opens a bar prolongs nothing.
    const int end = static_cast<int>(std::min(symbols.find_first_not_of('-', step + 1), symbols.size()));
    for (std::optional<int> key : KeysOf(symbol, track, chord)) {
      score.notes.push_back({track.instrument, key, score.steps + step, end - step, symbol == 'o' ? kSoftStrength : 1});
    }
  }
}

}  // namespace

Score ReadScore(const Song& song) {
  Score score;
  for (const Section& section : song.sections) {
    const std::vector<std::string_view> chords = Words(section.chords);
    for (std::size_t bar = 0; bar < chords.size(); ++bar, score.steps += kStepsPerBar) {
      for (const Track& track : section.tracks) {
        // Shorter parts wrap: two bars under four chords play 0, 1, 0, 1, afresh in each section.
        if (const auto tune = Bars(track.tune); !tune.empty()) ReadTuneBar(score, track, tune[bar % tune.size()]);
        if (const auto pattern = Bars(track.pattern); !pattern.empty()) {
          ReadPatternBar(score, track, pattern[bar % pattern.size()], ParseChord(chords[bar]));
        }
      }
    }
  }
  return score;
}

}  // namespace brakkon::synth
