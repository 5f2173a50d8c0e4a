/*
 * Describes the battle music as data for the synthesiser: melodies and chords as text, instruments
 * as patterns, and sections that combine them. Each melody has eight bars, and each section has
 * eight chords to go with them. The tracks are defined once and reused across sections, so a
 * change to one is heard wherever it is listed.
 */
#include "scenes/sounds/recipes/instruments.h"
#include "scenes/sounds/recipes/recipes.h"

namespace brakkon::recipes {
namespace {

constexpr std::string_view kVerseChords = "Am Am F G Am Am F E";
// Each entry is a note and its length, with "-" for a rest, and the lengths in a bar add up to 16:
// 3 + 3 + 2 + 2 + 2 + 2 + 2 in the first. The joined literals have no space between them, so the
// closing bar line keeps the notes apart.
constexpr std::string_view kVerse =
    "A4:3 A4:3 E5:2 -:2 E5:2 D5:2 C5:2 | D5:3 E5:3 A4:6 -:2 G4:2 |"
    "A4:3 A4:3 F5:2 -:2 F5:2 E5:2 C5:2 | D5:6 B4:2 G4:4 -:4 |"
    "A4:3 A4:3 E5:2 -:2 E5:2 D5:2 C5:2 | D5:3 E5:3 A5:6 G5:2 E5:2 |"
    "F5:3 E5:3 C5:2 A4:4 C5:4 | B4:6 G#4:2 E5:6 -:2 |";

constexpr std::string_view kChorus =
    "A5:6 G5:2 F5:4 C5:4 | D5:3 G5:3 B5:4 A5:2 G5:4 | G5:6 E5:2 C5:4 G5:4 | A5:3 G5:3 E5:6 -:4 |"
    "A5:6 G5:2 F5:4 A5:4 | B5:3 C6:3 D6:4 C6:2 B5:4 | A5:6 B5:2 A5:4 E5:4 | G#5:8 B5:4 -:4 |";

constexpr std::string_view kLull =
    "D5:3 D5:3 A5:6 G5:2 F5:2 | E5:6 F5:2 D5:8 | C5:3 C5:3 A5:6 G5:2 E5:2 | D5:6 E5:2 C5:8 |"
    "A4:3 C5:3 F5:10 | B4:3 D5:3 G5:10 | E5:3 A5:3 B5:10 | G#5:8 -:8 |";

}  // namespace

// A charge in A minor: the verse on brass, again on the lead, a chorus that opens out, and a lull that winds up again.
synth::Song BattleMusic() {
  const synth::Track bass{&kDriveBass, "0-00 3-0. 0-00 3-0. | 0-00 3-0. 0-00 3-2- |", "A1"};
  const synth::Track heldBass{&kDriveBass, "0--- --0- ---- 0-3- |", "A1"};
  const synth::Track stabs{&kStab, "x-.x -.x- .... .... | x-.x -.x- ..o. x-.. |", "G3"};
  const synth::Track pad{&kPad, "x--- ---- ---- ---- |", "A3"};
  const synth::Track arpeggio{&kPluck, "0232 4232 0232 5432 |", "E3"};
  const synth::Track kick{&kKick, "x... x... x... x... |"};
  const synth::Track halfKick{&kKick, "x... .... ..x. .... |"};
  // Three plain bars and a fourth with a fill, so that the fill falls on bars four and eight of a
  // section.
  const synth::Track snare{&kSnare,
                           ".... x... .... x... | .... x... .... x..o |"
                           ".... x... .... x... | .... x... ..o. xoxx |"};
  // Written out for all eight bars because it thickens steadily, from one stroke in the first to
  // sixteen in the last. It only fits a section of that length.
  const synth::Track windUp{&kSnare,
                            ".... .... x... .... | .... .... x... .... | .... .... x... .... | .... .... x... ..o. |"
                            ".... x... .... x... | .... x... .... x... | o.o. x.o. o.o. x.o. | oooo xooo xoxo xxxx |"};
  const synth::Track hats{&kHat, "o.xo o.xo o.xo o.xo |"};
  const synth::Track openHats{&kOpenHat, "..x. ..x. ..x. ..x. |"};

  return {.clip = sound::kBattleMusic,
          .loudness = -22,
          .beatsPerMinute = 140,
          .sections = {
              {kVerseChords, {Tune(kBrass, kVerse, /*octaves=*/-1), bass, stabs, kick, snare, hats, kOpeningCrash}},
              {kVerseChords, {Tune(kLead, kVerse), arpeggio, bass, stabs, kick, snare, hats}},
              {"F G C Am F G Esus4 E",
               {Tune(kLead, kChorus), Tune(kStab, kChorus, /*octaves=*/-1), arpeggio, bass, pad, kick, snare, hats,
                openHats, kOpeningCrash}},
              {"Dm Dm Am Am F G Esus4 E",
               {Tune(kFlute, kLull), Tune(kBell, kLull), arpeggio, heldBass, pad, halfKick, windUp, hats}},
          }};
}

}  // namespace brakkon::recipes
