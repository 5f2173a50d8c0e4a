#pragma once

#include "platform/audio/synth/layer.h"

namespace brakkon::synth {

// The echoes of a room whose sound dies away in `seconds`, without the sound itself. Each `side` is a slightly
// different room, which is what makes a stereo pair wide.
Samples Reverberate(const Samples& dry, float seconds, int side = 0);

// Takes out the offset and the rumble below hearing.
Samples RemoveRumble(Samples samples);

// The level, in dB below full scale, of the loudest stretch of `windowSeconds`. Bass counts for less, as to the ear.
float MeasureLoudness(const Samples& samples, float windowSeconds);

// Changes the level, and rounds off the peaks that would clip.
void Amplify(Samples& samples, float decibels);

}  // namespace brakkon::synth
