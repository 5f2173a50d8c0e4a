#pragma once

#include "platform/audio/synth/song.h"

// The band that plays all three pieces.
namespace brakkon::recipes {

extern const synth::Instrument kKick, kSoftKick, kSnare, kRim, kTom, kHat, kOpenHat, kShaker, kCrash;
extern const synth::Instrument kRoundBass, kDriveBass, kGrowlBass;
extern const synth::Instrument kKeys, kPad, kStab, kPluck;
extern const synth::Instrument kMarimba, kBell, kFlute, kLead, kBrass;

// Marks every fourth bar.
inline constexpr synth::Track kOpeningCrash{&kCrash,
                                            "x... .... .... .... | .... .... .... .... |"
                                            ".... .... .... .... | .... .... .... .... |"};

}  // namespace brakkon::recipes
