#pragma once

#include "scenes/palette.h"

namespace brakkon::palette {

inline constexpr Color kPanelEdge = Hex(0x3a4878);
// A card that lies on a panel, and a hollow sunk into one.
inline constexpr Color kRaised = Hex(0x28345f);
inline constexpr Color kWell = Hex(0x11172f);
inline constexpr Color kDim = Hex(0x0a0e1d, 0.72f);
inline constexpr Color kShadow = Hex(0x070a16, 0.45f);

inline constexpr Color kText = kWhite;
inline constexpr Color kBodyText = Hex(0xdce6fa);
inline constexpr Color kQuiet = Hex(0x9fb4d9);
// Purple that can be read on a panel.
inline constexpr Color kLilac = Hex(0xc9a2ff);

}  // namespace brakkon::palette

namespace brakkon::text_size {

inline constexpr float kTiny = 16;
inline constexpr float kSmall = 20;
inline constexpr float kBody = 25;
inline constexpr float kHeading = 30;
inline constexpr float kTitle = 36;
inline constexpr float kLarge = 46;
inline constexpr float kHuge = 60;

}  // namespace brakkon::text_size
