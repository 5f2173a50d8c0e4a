#pragma once

#include "platform/core/color.h"

// The colours that screens, models and effects have in common.
namespace brakkon::palette {

inline constexpr Color kPanel = Hex(0x1c2545);
inline constexpr Color kGunmetal = Hex(0x2b3247);

inline constexpr Color kGold = Hex(0xffc53d);
inline constexpr Color kPurple = Hex(0x8a43e6);
inline constexpr Color kGreen = Hex(0x2fd6a3);
inline constexpr Color kAlert = Hex(0xff5470);
inline constexpr Color kSky = Hex(0x3fb6ff);

// Fire, from its hottest to its coolest.
inline constexpr Color kWhiteHot = Hex(0xfff3c4);
inline constexpr Color kFlame = Hex(0xffb347);
inline constexpr Color kFire = Hex(0xff7a1f);
inline constexpr Color kEmber = Hex(0xff5a1f);
inline constexpr Color kCinder = Hex(0xe0281a);

}  // namespace brakkon::palette
