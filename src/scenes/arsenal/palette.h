#pragma once

#include "platform/core/color.h"

// The paint and the lights of the player's gear. Its hulls are white like the tanks', to tell it from the cubes.
namespace brakkon::gear {

inline constexpr Color kHull = Hex(0xf2f5fb);
inline constexpr Color kSteel = Hex(0x9aa6bf);
inline constexpr Color kGunmetal = Hex(0x2b3247);

inline constexpr Color kGunfire = Hex(0xffb347);
inline constexpr Color kHotCore = Hex(0xfff3c4);
inline constexpr Color kFlame = Hex(0xff7a1f);
inline constexpr Color kEmber = Hex(0xe0281a);
inline constexpr Color kMint = Hex(0x2fd6a3);
inline constexpr Color kLime = Hex(0x9dff4a);
inline constexpr Color kCyan = Hex(0x4fdcff);
inline constexpr Color kIce = Hex(0xcdf3ff);
inline constexpr Color kViolet = Hex(0xc07bff);
inline constexpr Color kAlert = Hex(0xff5470);
inline constexpr Color kGold = Hex(0xffc53d);

}  // namespace brakkon::gear
