/*
 * Builds the recipes for buttons, popups, rewards, banners and run results, and returns them as
 * one list for the sound baker. A recipe ties a clip from sounds.h to a loudness, an optional
 * amount of room and a stack of layers that sound together. Phrase turns a string of notes into
 * such layers, and After delays a layer that would otherwise start at zero. SlotTick and Siren
 * hold the parts that are used three times with small changes.
 */
#include "scenes/sounds/recipes/ingredients.h"
#include "scenes/sounds/recipes/recipes.h"

namespace brakkon::recipes {
namespace {

// The three ticks differ only in clip and note, so they share one loudness and timbre. The index
// goes straight into kSlotTicks and must be 0 to 2. Called with F5, A5 and C6, they spell the F
// major chord that kSlotStop then plays out.
synth::Effect SlotTick(int index, std::string_view note) {
  return Recipe(sound::kSlotTicks[index], {.loudness = -23}, Phrase(Blip(0.11), note, 0), Snap(3000, 0.015, 0.7));
}

// One wail, rising from 294 to 440 Hz, which is D4 to A4. It lasts 0.03 + 0.4 + 0.35 = 0.78 s, so
// wails started 0.7 s apart overlap a little and leave no gap. The glide ends at 0.25 s, well
// inside the hold, and the filter finishes opening just after it.
Layer Siren(float at) {
  return {.wave = Saw,
          .pitch = {294, 440, 0.25},
          .at = at,
          .attack = 0.03,
          .hold = 0.4,
          .decay = 0.35,
          .lowPass = {900, 2400, 0.3},
          .resonance = 2,
          .detune = 0.012,
          .drive = 1.5};
}

}  // namespace

// The screens' jingles are in F major, like the lobby's music.
std::vector<synth::Effect> ScreenEffects() {
  using namespace sound;
  // Phrase's last two numbers are the step between notes and the start time; a step of 0 makes a
  // chord. Many start times are derived from the run before them: kTankUnlock has six slots of
  // 0.11 s, the rest "-" included, so its big chord lands at 0.66, and kGameOver has three of 0.28
  // and lands at 0.84. When a step or a note count changes, move the chord and the After layers
  // with it, or the thump and glitter miss the beat.
  return {
      Recipe(kButton, {.loudness = -21}, Layer{.pitch = {520, 1050, 0.025}, .decay = 0.11, .overtone = {2, 0.8, 0.06}},
             Thump(260, 170, 0.05, 0.3), Snap(3500, 0.012, 0.5)),
      Recipe(kPopup, {.loudness = -22, .room = 0.25},
             Phrase({{.pitch = {0.7, 1, 0.03}, .attack = 0.004, .decay = 0.22}}, "F5 C6", 0.07, 0.02),
             Whoosh({600, 3500, 0.12}, 0.06, 0.12, 0.4)),
      Recipe(kGoldTick, {.loudness = -28}, Phrase(Chime(0.11), "C7 F7", 0.022)),
      Recipe(kGemTick, {.loudness = -28}, Layer{.pitch = {1760}, .decay = 0.2, .overtone = {2.76, 0.7, 0.15}},
             Layer{.pitch = {2637}, .gain = 0.6, .at = 0.015, .decay = 0.16}),
      SlotTick(0, "F5"),
      SlotTick(1, "A5"),
      SlotTick(2, "C6"),
      Recipe(kSlotStop, {.loudness = -16, .room = 0.4}, Phrase(Chime(0.5), "F6 C6 F6 C6 F6 A6", 0.09),
             Phrase(Horn(0.12, 0.5), "F4 A4 C5", 0), Thump(220, 90, 0.2), Glitter(1, 0.2)),
      Recipe(kUpgrade, {.loudness = -19, .room = 0.25}, Phrase(Blip(0.22), "C5 F5 A5 C6", 0.045), Metal(700, 0.12, 0.4),
             Thump(200, 110, 0.1, 0.5)),
      Recipe(kAbilityUnlock, {.loudness = -16, .room = 0.5}, Phrase(Chime(0.8), "F5 A5 C6 E6 G6 C7", 0.06),
             Phrase(Horn(0.2, 0.7), "F4 C5 A5", 0, 0.3), Whoosh({400, 5000, 0.3}, 0.28, 0.2, 0.5),
             After(0.3, Glitter(1, 0.3))),
      Recipe(kTankUnlock, {.loudness = -14, .room = 0.45}, Phrase(Horn(0.06, 0.15), "C4 F4 A4 C5 - A4", 0.11),
             Phrase(Horn(0.55, 0.8), "F3 A4 C5 F5", 0, 0.66), Phrase(Chime(0.7), "F6 A6 C7 F7", 0.08, 0.66),
             Metal(330, 0.3, 0.6), After(0.66, Thump(160, 55, 0.6)), After(0.66, Glitter(1.4, 0.3))),
      Recipe(kGoldBonus, {.loudness = -17, .room = 0.35}, Phrase(Blip(0.2), "A5 C6 F6", 0.06),
             Phrase(Chime(0.7), "A6 C7", 0.03, 0.18), Thump(240, 90, 0.18), Snap(4000, 0.08, 0.6)),
      Recipe(kGoldBonus10X, {.loudness = -14, .room = 0.4},
             Phrase(Chime(0.35), "F6 C7 A6 F7 C7 A6 C7 F7 A6 C7 F7", 0.075), Phrase(Horn(0.1, 0.2), "Eb4 G4 Bb4", 0),
             Phrase(Horn(0.45, 0.7), "F4 A4 C5 F5", 0, 0.2), Thump(170, 50, 0.5, 1.3), Roar(5000, 0.5, 0.5),
             Glitter(1.5, 0.3)),

      // These are heard over the music of a run, and keep close to its A minor and D minor.
      Recipe(kWaveStart, {.loudness = -18, .room = 0.35}, Phrase(Horn(0.05, 0.15), "A3 E4", 0, 0.1),
             Phrase(Horn(0.16, 0.4), "A3 E4 A4", 0, 0.25), Whoosh({400, 3000, 0.25}, 0.22, 0.15, 0.6),
             After(0.25, Thump(150, 55, 0.3))),
      Recipe(kBossWarning, {.loudness = -15, .room = 0.35}, Siren(0), Siren(0.7), Siren(1.4), Thump(110, 37, 1.2, 1.2),
             Roar(1200, 1.2, 0.6),
             Layer{.wave = Saw,
                   .pitch = {73.4},
                   .gain = 0.5,
                   .attack = 0.3,
                   .hold = 1.4,
                   .decay = 0.7,
                   .lowPass = {400},
                   .detune = 0.01}),
      Recipe(kExtraGoldStart, {.loudness = -15, .room = 0.4},
             Phrase(Blip(0.2), "C5 E5 G5 C6 D5 F5 A5 D6 E5 G5 B5", 0.055),
             Phrase(Horn(0.35, 0.6), "C4 E5 G5 C6", 0, 0.62), Phrase(Chime(0.6), "E6 G6 C7 E7", 0.07, 0.62),
             After(0.62, Thump(170, 60, 0.4)), After(0.5, Glitter(1.2, 0.35))),
      Recipe(kStageClear, {.loudness = -14, .room = 0.45}, Phrase(Horn(0.05, 0.15), "F4 A4 C5", 0.1),
             Phrase(Horn(0.12, 0.2), "Bb3 Bb4 D5", 0, 0.3), Phrase(Horn(0.12, 0.2), "C4 C5 E5", 0, 0.55),
             Phrase(Horn(0.55, 0.7), "F3 A4 C5 F5", 0, 0.8), Phrase(Chime(0.7), "C6 F6 A6 C7", 0.07, 0.8),
             After(0.8, Thump(160, 55, 0.5)), After(0.8, Glitter(1.2, 0.3))),
      Recipe(kGameOver, {.loudness = -17, .room = 0.5}, Phrase(Horn(0.16, 0.25), "A4 F4 E4", 0.28),
             Phrase(Horn(0.45, 0.9), "D3 F3 A3 D4", 0, 0.84), After(0.84, Thump(110, 37, 0.9))),
  };
}

}  // namespace brakkon::recipes
