#pragma once

#include "scenes/palette.h"

// The paint and the lights of the player's gear. Its hulls are white like the tanks', to tell it from the cubes.
namespace brakkon::gear {

inline constexpr Color kHull = Hex(0xf2f5fb);
inline constexpr Color kSteel = Hex(0x9aa6bf);

inline constexpr Color kLime = Hex(0x9dff4a);
inline constexpr Color kCyan = Hex(0x4fdcff);
inline constexpr Color kIce = Hex(0xcdf3ff);
inline constexpr Color kViolet = Hex(0xc07bff);

}  // namespace brakkon::gear
