/*
 * Small builders that return ready-made synthesiser layers, so that effects can be mixed from a
 * few named sounds. Most take a pitch or band in hertz, a decay and a gain, and scale their inner
 * sweeps with the decay, so that a longer sound also changes more slowly. `After` delays a layer
 * made by another builder. The last three return whole instruments, whose pitches are multiples of
 * the played note.
 */
#pragma once

#include "platform/audio/synth/effect.h"

// The layers that many effects are mixed from.
namespace brakkon::recipes {

using synth::Layer;
using synth::Layers;
using synth::Phrase;
using synth::Recipe;
using synth::Sweep;
using enum synth::Wave;

// The weight of a blow: a falling tone, driven so that small speakers can play it.
inline Layer Thump(float from, float to, float decay, float gain = 1) {
  // The fall takes three tenths of the decay: with 0.13 it is over after 0.039, and the rest rings
  // at `to`.
  return {.pitch = {from, to, decay * 0.3f}, .gain = gain, .decay = decay, .drive = 2.5};
}

// The crack with which something starts.
inline Layer Snap(float hertz, float decay, float gain = 1) {
  return {.wave = Noise, .gain = gain, .decay = decay, .bandPass = {hertz}, .resonance = 1.2};
}

// The roar of an explosion, which darkens as it dies.
inline Layer Roar(float hertz, float decay, float gain = 1) {
  // The filter closes to 160 Hz within 70% of the decay. A `hertz` below that would make it open
  // instead.
  return {.wave = Noise, .gain = gain, .decay = decay, .lowPass = {hertz, 160, decay * 0.7f}, .drive = 4};
}

// Pieces that rattle down after a blow.
inline Layer Rubble(float hertz, float decay, float gain = 1) {
  // The crackle slows down while its band stays put: for 1000 Hz its pitch drops from 300 to 40.
  // It starts 0.02 late, to let the blow itself come first.
  return {.wave = Crackle,
          .pitch = {hertz * 0.3f, 40, decay},
          .gain = gain,
          .at = 0.02,
          .decay = decay,
          .bandPass = {hertz},
          .resonance = 2.5};
}

// Air that rushes past.
inline Layer Whoosh(Sweep band, float attack, float decay, float gain = 1) {
  return {.wave = Noise, .gain = gain, .attack = attack, .decay = decay, .bandPass = band, .resonance = 2};
}

// The overtone's ratio of 1.41 lies off the harmonic series, which makes the tone ring like metal
// and not like a note.
inline Layer Metal(float hertz, float decay, float gain = 1) {
  return {.pitch = {hertz}, .gain = gain, .decay = decay, .overtone = {1.41, 2.2, decay * 2}};
}

// The filter follows at three times the pitch but takes the whole decay, while the pitch arrives
// after 60% of it. From 900 to 300 Hz, the filter goes from 2700 to 900.
inline Layer Zap(float from, float to, float decay, float gain = 1) {
  return {.wave = Saw,
          .pitch = {from, to, decay * 0.6f},
          .gain = gain,
          .decay = decay,
          .lowPass = {from * 3, to * 3, decay},
          .resonance = 1.5};
}

// The two filters leave only the range from 1600 to 8000 Hz, and the quick tremolo breaks it up.
inline Layer Sparks(float decay, float gain = 1) {
  return {.wave = Crackle,
          .pitch = {2600},
          .gain = gain,
          .decay = decay,
          .lowPass = {8000},
          .highPass = {1600},
          .tremolo = {47, 0.8},
          .drive = 2};
}

// The slow attack avoids a click, and the band climbs as the sound fades.
inline Layer Glitter(float decay, float gain = 1) {
  return {.wave = Noise,
          .gain = gain,
          .attack = 0.08,
          .decay = decay,
          .bandPass = {6000, 10000, decay},
          .resonance = 4,
          .tremolo = {19, 0.8}};
}

// Adds to the layer's own start instead of replacing it: `Rubble` delayed by 0.3 starts at 0.32.
// The layer is a copy, so the caller's stays as it was.
inline Layer After(float seconds, Layer layer) {
  layer.at += seconds;
  return layer;
}

// Instruments for `Phrase`.

inline Layers Chime(float decay) {
  // A quieter layer an octave up dies sooner, so the strike is brighter than the tail.
  return {{.pitch = {1}, .decay = decay, .overtone = {3.5, 1.1, decay * 0.5f}},
          {.pitch = {2}, .gain = 0.25, .decay = decay * 0.6f}};
}

inline Layers Blip(float decay) {
  return {{.wave = Square, .pitch = {1}, .gain = 0.4, .decay = decay, .lowPass = {5000}},
          {.pitch = {1}, .gain = 0.6, .decay = decay}};
}

// Slides up from 3% below the note while the filter opens, like a player's attack. `hold` sets how
// long it stays before the decay.
inline Layers Horn(float hold, float decay) {
  return {{.wave = Saw,
           .pitch = {0.97, 1, 0.04},
           .gain = 0.6,
           .attack = 0.015,
           .hold = hold,
           .decay = decay,
           .lowPass = {900, 3400, 0.05},
           .vibrato = {6, 0.004},
           .detune = 0.004}};
}

}  // namespace brakkon::recipes
