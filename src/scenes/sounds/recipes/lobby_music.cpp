/*
 * Writes the lobby's piece as note strings and step patterns and assembles them into one song when
 * LobbyMusic is called. Its three sections share the bass, keys, kick, rim and shaker, while the
 * tune and the added parts change from one section to the next. Each section lists eight chords,
 * one a bar, and takes a melody string that fills the same eight bars.
 */
#include "scenes/sounds/recipes/instruments.h"
#include "scenes/sounds/recipes/recipes.h"

namespace brakkon::recipes {
namespace {

// Lengths count sixteenths, so each bar must add up to 16: the first is 2+2+4+2+6. The last bar
// stops on G5 over C7, which leaves the question open.
constexpr std::string_view kQuestion =
    "A4:2 C5:2 F5:4 E5:2 C5:6 | -:2 A4:2 C5:2 E5:4 D5:2 C5:4 | D5:2 F5:2 A5:4 G5:2 F5:4 D5:2 | E5:4 D5:2 C5:6 -:4 |"
    "A4:2 C5:2 F5:4 E5:2 C5:6 | -:2 A4:2 D5:2 F5:4 G5:2 A5:4 | Bb5:4 A5:2 G5:4 F5:2 D5:4 | E5:4 F5:2 G5:6 -:4 |";

// Starts with the question's first three bars, then climbs to C6 and comes home to a long F5 over
// the closing F chord.
constexpr std::string_view kAnswer =
    "A4:2 C5:2 F5:4 E5:2 C5:6 | -:2 A4:2 C5:2 E5:4 D5:2 C5:4 | D5:2 F5:2 A5:4 G5:2 F5:4 D5:2 | E5:4 G5:2 C6:6 -:4 |"
    "A4:2 D5:2 F5:4 E5:2 D5:6 | -:2 D5:2 F5:2 A5:4 G5:2 F5:4 | G5:4 E5:2 C5:4 D5:2 E5:4 | F5:12 -:4 |";

constexpr std::string_view kBridge =
    "D5:6 F5:2 A5:8 | G5:6 E5:2 C5:8 | C5:6 E5:2 G5:8 | F5:6 E5:2 D5:8 |"
    "Bb4:4 D5:4 F5:6 G5:2 | E5:4 C5:4 E5:6 G5:2 | A5:6 F5:2 D5:4 F5:4 | G5:8 E5:4 -:4 |";

}  // namespace

// An easy stroll in F major: a marimba asks, answers, and rests while a flute sings the bridge.
synth::Song LobbyMusic() {
  // Written in digits rather than note names, so the same two bars can serve all three sections
  // although their chords differ.
  const synth::Track bass{&kRoundBass, "0--- -.0. 2--- ..2. | 0--- -.2. 3-.. 2-.. |", "C2"};
  const synth::Track keys{&kKeys, "x... ..o. .... .... | x... ..o. .... o... |", "G3"};
  const synth::Track pad{&kPad, "o--- ---- ---- ---- |", "C4"};
  const synth::Track kick{&kSoftKick, "x... ..o. x... .... |"};
  const synth::Track rim{&kRim, ".... x... .... x... | .... x... .... x.o. |"};
  const synth::Track shaker{&kShaker, "o.x. o.x. o.x. o.x. |"};
  const synth::Track ripple{&kPluck, "0.2. 3.4. 5.4. 3.2. |", "G3"};

  return {
      .clip = sound::kLobbyMusic,
      .loudness = -23,
      .beatsPerMinute = 100,
      .swing = 0.35,
      .sections = {
          {"Fmaj7 Am7 Bbmaj7 C Fmaj7 Dm7 Gm7 C7", {Tune(kMarimba, kQuestion), bass, keys, kick, rim, shaker}},
          {"Fmaj7 Am7 Bbmaj7 C Dm7 Bbmaj7 C7 F",
           {Tune(kMarimba, kAnswer), Tune(kBell, kAnswer, /*octaves=*/1), bass, keys, pad, kick, rim, shaker}},
          {"Bbmaj7 C Am7 Dm7 Gm7 Am7 Bbmaj7 C7", {Tune(kFlute, kBridge), ripple, bass, keys, pad, kick, rim, shaker}},
      }};
}

}  // namespace brakkon::recipes
