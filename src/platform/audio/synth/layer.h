#pragma once

#include <vector>

namespace brakkon::synth {

using Samples = std::vector<float>;

enum class Wave {
  Sine,
  Triangle,
  Saw,
  Square,
  Noise,    // Has no pitch.
  Crackle,  // Random steps, as many a second as its pitch: grit, sparks and rubble.
};

// A frequency in hertz that holds, or that slides from `from` to `to` within `seconds`.
struct Sweep {
  float from = 0;
  float to = from;
  float seconds = 0.1f;
};

struct Wobble {
  float rate = 0;
  float depth = 0;
};

// A second sine that bends the first. Whole ratios sound like keys and reeds, others like bells and metal.
struct Overtone {
  float ratio = 0;
  float depth = 0;
  float decay = 1000;
};

// One oscillator with its envelope and filters; a sound is a few of them played together. Times are in seconds.
struct Layer {
  Wave wave = Wave::Sine;
  Sweep pitch{};
  float gain = 1;
  float at = 0;
  float attack = 0.001f;
  float hold = 0;
  float decay = 0.1f;  // Until it has fallen by 60 dB.
  Sweep lowPass{};
  Sweep bandPass{};
  Sweep highPass{};
  float resonance = 0.7f;
  Overtone overtone{};
  Wobble vibrato{};
  Wobble tremolo{};
  float detune = 0;  // Adds two copies, this share sharp and flat.
  float drive = 0;
};

using Layers = std::vector<Layer>;

// How a layer is played when it is part of an instrument.
struct Touch {
  float pitchFactor = 1;
  float heldSeconds = 0;
  unsigned seed = 0;  // Picks the noise, and the phases of the detuned copies.
};

int ToFrames(float seconds);

// Plays the layers together until the last has died away.
Samples Render(const Layers& layers, const Touch& touch = {});

}  // namespace brakkon::synth
