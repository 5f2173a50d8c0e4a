#pragma once

#include <string>
#include <string_view>

namespace brakkon {

// The full path of a file below tests/fixtures.
std::string FixturePath(std::string_view name);

}  // namespace brakkon
