#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace brakkon {

// The whole of a regular file, or nothing when it cannot be read or holds more than `maxSize` bytes.
std::optional<std::string> ReadFile(const std::string& path,
                                    std::size_t maxSize = std::numeric_limits<std::size_t>::max());

}  // namespace brakkon
