#pragma once

#include <optional>
#include <string_view>

namespace brakkon {

// The reward service and the consent page speak plain HTTP on this port.
inline constexpr int kMakerServerPort = 33364;

// A number as those servers write it, with any white space around it, kept within an int. Nothing for other text.
std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace brakkon
