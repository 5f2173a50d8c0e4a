/*
 * Describes the boss music in the same way: eight-bar melodies and chord rows, tracks as patterns,
 * and four sections that layer them. The threat's chords and melody are used for two sections with
 * different instruments. Pattern lengths of one, two and four bars all divide the eight bars of a
 * section, so fills land at the end of it.
 */
#include "scenes/sounds/recipes/instruments.h"
#include "scenes/sounds/recipes/recipes.h"

namespace brakkon::recipes {
namespace {

constexpr std::string_view kThreatChords = "Dm Dm Eb Dm Dm Dm Bb A";
// The lengths in each bar must add up to 16, as in 3 + 3 + 2 + 2 + 6 for the first. A bar that is
// short or long would shift the melody against the chords.
constexpr std::string_view kThreat =
    "D4:3 D4:3 A4:2 G#4:2 A4:6 | F4:3 E4:3 D4:6 -:4 | Eb4:3 Eb4:3 Bb4:2 A4:2 Bb4:6 | A4:3 F4:3 D4:6 -:4 |"
    "D4:3 D4:3 A4:2 G#4:2 A4:6 | D5:3 C5:3 A4:6 F4:2 A4:2 | Bb4:6 A4:2 F4:4 D4:4 | E4:6 C#4:2 A4:6 -:2 |";

constexpr std::string_view kStand =
    "G5:6 A5:2 Bb5:8 | A5:6 F5:2 D5:8 | Eb5:4 G5:4 Bb5:6 G5:2 | F5:12 D5:4 |"
    "G5:6 A5:2 Bb5:4 D6:4 | A5:6 F5:2 D5:4 F5:4 | G5:4 Eb5:4 Bb4:4 Eb5:4 | C#5:4 E5:4 A5:8 |";

// Each of the first seven bars hammers its chord's root, then leaps a fifth: D to A, Eb to Bb, and
// so on up to A to E. The last bar runs down over A7, which pulls back to the D minor of the
// opening.
constexpr std::string_view kClimb =
    "D4:3 D4:3 A4:6 -:4 | Eb4:3 Eb4:3 Bb4:6 -:4 | E4:3 E4:3 B4:6 -:4 | F4:3 F4:3 C5:6 -:4 |"
    "G4:3 G4:3 D5:6 Bb4:4 | Ab4:3 Ab4:3 Eb5:6 C5:4 | A4:3 A4:3 E5:10 | E5:2 F5:2 E5:2 D5:2 C#5:2 Bb4:2 A4:4 |";

}  // namespace

// D minor, leaning on the semitone above: the boss's threat twice, the player's stand, and a climb back to the threat.
synth::Song BossMusic() {
  const synth::Track bass{&kGrowlBass, "0-00 0-00 0-00 3-0. | 0-00 0-00 0-0. 3-2- |", "A1"};
  const synth::Track heavyBass{&kGrowlBass, "0-.0 -.0- --.. 0000 |", "A1"};
  const synth::Track stabs{&kStab, "x-.x -... .... .... | .... .... .... x.x. |", "A3"};
  const synth::Track pad{&kPad, "x--- ---- ---- ---- |", "F3"};
  const synth::Track needles{&kPluck, "3023 0230 4023 0232 |", "A3"};
  // One stroke at the start of each bar, heard only in the climb.
  const synth::Track knell{&kBell, "0... .... .... .... |", "A4"};
  // The second bar leaves its last four steps empty, where the fill of the toms ends.
  const synth::Track kick{&kKick, "x..x ..x. x... ..x. | x..x ..x. x.x. .... |"};
  const synth::Track runningKick{&kKick, "x... x... x... x..o |"};
  const synth::Track snare{&kSnare,
                           ".... x... .... x... | .... x... .... x.o. |"
                           ".... x... .... x... | .... x..o .oxo xxxx |"};
  const synth::Track march{&kSnare, "x.ox .ox. o.oo x.oo |"};
  // Silent for a bar and a half, then a falling fill in the last six steps.
  const synth::Track toms{&kTom, ".... .... .... .... | .... .... ..32 2.00 |", "E2"};
  const synth::Track hats{&kHat, "xoxo xoxo xoxo xoxo |"};
  const synth::Track openHats{&kOpenHat, "..x. ..x. ..x. ..x. |"};

  return {.clip = sound::kBossMusic,
          .loudness = -21,
          .beatsPerMinute = 150,
          .sections = {
              {kThreatChords, {Tune(kBrass, kThreat), bass, pad, kick, snare, toms, hats, kOpeningCrash}},
              {kThreatChords,
               {Tune(kLead, kThreat, /*octaves=*/1), needles, bass, stabs, kick, snare, toms, hats, kOpeningCrash}},
              {"Gm Dm Eb Bb Gm Dm Eb A",
               {Tune(kLead, kStand), Tune(kStab, kStand, /*octaves=*/-1), needles, bass, pad, runningKick, snare, hats,
                openHats, kOpeningCrash}},
              {"Dm Eb Em Fm Gm Ab A A7", {Tune(kBrass, kClimb), knell, heavyBass, pad, kick, march, toms}},
          }};
}

}  // namespace brakkon::recipes
