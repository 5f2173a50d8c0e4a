/*
 * Converts between text and bytes, copying in one direction and only viewing in the other.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace brakkon {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// The view is valid only while the bytes live and are not resized.
inline std::string_view AsText(const Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace brakkon
