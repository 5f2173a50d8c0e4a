#pragma once

#include <optional>
#include <string>

namespace brakkon {

// The whole of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace brakkon
