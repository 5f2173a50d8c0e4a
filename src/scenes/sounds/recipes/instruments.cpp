/*
 * Defines the instruments that the songs share, as constants whose addresses the tracks take. Each
 * is a list of layers plus its place in the mix: level, pan, room and echo. Layers for tuned
 * instruments give pitch as a multiple of the played note, while most of the drums use fixed hertz
 * and so need no base note. Changing one changes each song that plays it.
 */
#include "scenes/sounds/recipes/instruments.h"

#include "scenes/sounds/recipes/ingredients.h"

namespace brakkon::recipes {

using synth::Instrument;

// The quick drop from 190 to 50 Hz is the punch, and the snap adds a click that small speakers can
// still carry.
const Instrument kKick{.layers = {{.pitch = {190, 50, 0.05}, .decay = 0.28, .drive = 2}, Snap(3200, 0.015, 0.5)},
                       .level = -26};
// The gentler variant: no snap, less drive, a slightly softened start and a level 6 lower.
const Instrument kSoftKick{.layers = {{.pitch = {130, 52, 0.04}, .attack = 0.002, .decay = 0.3, .drive = 1.2}},
                           .level = -32};
// A short tone for the drum's body under noise kept between 1200 and 8500 Hz. The noise decays
// more slowly, so it forms the tail.
const Instrument kSnare{.layers = {Thump(260, 180, 0.13, 0.5),
                                   {.wave = Noise, .decay = 0.24, .lowPass = {8500}, .highPass = {1200}, .drive = 1.5}},
                        .level = -25,
                        .room = 0.25};
const Instrument kRim{.layers = {{.wave = Triangle, .pitch = {480, 400, 0.02}, .decay = 0.06}, Snap(2000, 0.09, 1.2)},
                      .level = -33,
                      .pan = -0.15,
                      .room = 0.5};
// Tuned, unlike the other drums: it falls from 1.6 times the note to the note itself. A base note
// of E2, about 82 Hz, starts near 132 Hz. The snap stays at 1200 Hz whatever the note.
const Instrument kTom{.layers = {{.pitch = {1.6, 1, 0.06}, .decay = 0.4, .drive = 2}, Snap(1200, 0.04, 0.6)},
                      .level = -26,
                      .pan = -0.2,
                      .room = 0.3};
const Instrument kHat{
    .layers = {{.wave = Noise, .decay = 0.06, .bandPass = {9500}, .highPass = {6500}}}, .level = -38, .pan = 0.35};
// Close to the closed hat in colour and at the same pan, so the two pass for one pair of cymbals.
// What sets it apart is a decay five times as long.
const Instrument kOpenHat{
    .layers = {{.wave = Noise, .decay = 0.3, .bandPass = {9000}, .highPass = {6000}}}, .level = -36, .pan = 0.35};
// The attack is slower than a hat's, which turns the hit into a swish.
const Instrument kShaker{
    .layers = {{.wave = Noise, .attack = 0.012, .decay = 0.09, .bandPass = {7500}, .resonance = 2}},
    .level = -41,
    .pan = 0.45};
// The noise darkens over two seconds, and a trace of metal at a gain of 0.06 gives it a ring
// without a clear pitch.
const Instrument kCrash{
    .layers = {{.wave = Noise, .decay = 2.4, .lowPass = {12000, 6000, 2}, .highPass = {3500}}, Metal(3100, 1, 0.06)},
    .level = -30,
    .pan = -0.3,
    .room = 0.3};

// The overtone has the ratio 1, so it adds colour without bringing in a second pitch.
const Instrument kRoundBass{.layers = {{.pitch = {1}, .attack = 0.006, .decay = 0.15, .overtone = {1, 1.3, 2.5}}},
                            .level = -29,
                            .sustained = true};
// The filter closes within 0.11, which gives each note a bite at its start. The second, undriven
// layer keeps the low end steady under the saw. With a decay of only 0.06, longer notes depend on
// `sustained`.
const Instrument kDriveBass{.layers = {{.wave = Saw,
                                        .pitch = {1},
                                        .attack = 0.003,
                                        .decay = 0.06,
                                        .lowPass = {1900, 380, 0.11},
                                        .resonance = 1.6,
                                        .drive = 1.5},
                                       {.pitch = {1}, .gain = 0.3, .attack = 0.003, .decay = 0.06}},
                            .level = -26,
                            .sustained = true,
                            .pump = 0.5};
// Rougher than the drive bass through twice the drive, more resonance and detuning. The plain
// layer is twice as strong here, so that the pitch stays clear beneath it.
const Instrument kGrowlBass{.layers = {{.wave = Saw,
                                        .pitch = {1},
                                        .attack = 0.003,
                                        .decay = 0.06,
                                        .lowPass = {1500, 450, 0.1},
                                        .resonance = 2.5,
                                        .detune = 0.008,
                                        .drive = 3},
                                       {.pitch = {1}, .gain = 0.6, .attack = 0.003, .decay = 0.06}},
                            .level = -26,
                            .sustained = true,
                            .pump = 0.4};

// The faint layer two octaves up is gone after 0.25 and stands for the strike, while the main tone
// rings on.
const Instrument kKeys{
    .layers = {{.pitch = {1}, .attack = 0.004, .decay = 1.7, .overtone = {1, 1.5, 1.6}, .tremolo = {4.5, 0.2}},
               {.pitch = {4}, .gain = 0.06, .decay = 0.25}},
    .level = -31,
    .pan = -0.3,
    .room = 0.4};
// It swells in over 0.25 and fades over 0.9, so that one chord melts into the next. Short notes
// would hardly be heard.
const Instrument kPad{
    .layers = {{.wave = Saw, .pitch = {1}, .attack = 0.25, .decay = 0.9, .lowPass = {1300}, .detune = 0.005}},
    .level = -33,
    .sustained = true,
    .room = 0.5,
    .pump = 0.35};
// Filter and decay both take 0.15, so a chord gets duller as it dies. The songs also use it to
// double a melody an octave below.
const Instrument kStab{
    .layers =
        {{.wave = Saw, .pitch = {1}, .attack = 0.003, .decay = 0.15, .lowPass = {4200, 900, 0.15}, .detune = 0.007}},
    .level = -31,
    .sustained = true,
    .pan = -0.25,
    .room = 0.35};
// The filter closes in 0.12, about half the decay, which leaves a dull tail after a bright pick.
// Its echo is the strongest here and fills the gaps between the short notes.
const Instrument kPluck{.layers = {{.wave = Square,
                                    .pitch = {1},
                                    .attack = 0.002,
                                    .decay = 0.25,
                                    .lowPass = {4500, 800, 0.12},
                                    .resonance = 1.5}},
                        .level = -33,
                        .pan = 0.4,
                        .room = 0.2,
                        .echo = 0.35};

// The layer at four times the note dies within 0.18 and marks the mallet's hit; the note itself
// rings for 1.1.
const Instrument kMarimba{.layers = {{.pitch = {1}, .attack = 0.002, .decay = 1.1},
                                     {.pitch = {4}, .gain = 0.3, .decay = 0.18},
                                     {.pitch = {2}, .gain = 0.15, .decay = 0.5}},
                          .level = -21,
                          .pan = 0.1,
                          .room = 0.35,
                          .echo = 0.16};
// With a decay of 1.5, the octave layer of `Chime` lasts 0.9 and its overtone is timed at 0.75.
const Instrument kBell{.layers = Chime(1.5), .level = -28, .pan = -0.2, .room = 0.6, .echo = 0.3};
// The whoosh is the player's breath: a fixed band at 2400 Hz, quiet enough not to blur the note.
// The tone starts 1% flat and settles within 0.05.
const Instrument kFlute{
    .layers = {{.pitch = {0.99, 1, 0.05}, .attack = 0.04, .decay = 0.3, .overtone = {1, 0.7}, .vibrato = {5, 0.005}},
               Whoosh({2400}, 0.03, 0.1, 0.03)},
    .level = -24,
    .sustained = true,
    .room = 0.5,
    .echo = 0.16};
// Only the square slides up and wavers; the detuned saw holds the note beside it, which makes the
// sound broader.
const Instrument kLead{
    .layers =
        {{.wave = Square,
          .pitch = {0.98, 1, 0.03},
          .attack = 0.005,
          .decay = 0.16,
          .lowPass = {5200, 2600, 0.25},
          .vibrato = {5.5, 0.005}},
         {.wave = Saw, .pitch = {1}, .gain = 0.6, .attack = 0.005, .decay = 0.16, .lowPass = {4000}, .detune = 0.006}},
    .level = -22,
    .sustained = true,
    .room = 0.3,
    .echo = 0.2};
// The filter opens from 700 to 3000 Hz in 0.07, the reverse of the plucked sounds, so each note
// swells into its brightness. The square plays an octave below, 220 Hz under an A4 of 440, and
// adds weight.
const Instrument kBrass{
    .layers = {{.wave = Saw,
                .pitch = {0.97, 1, 0.05},
                .attack = 0.015,
                .decay = 0.2,
                .lowPass = {700, 3000, 0.07},
                .resonance = 1.3,
                .vibrato = {5.5, 0.004},
                .detune = 0.005,
                .drive = 1.5},
               {.wave = Square, .pitch = {0.5}, .gain = 0.35, .attack = 0.015, .decay = 0.2, .lowPass = {1400}}},
    .level = -22,
    .sustained = true,
    .room = 0.4,
    .echo = 0.12};

}  // namespace brakkon::recipes
