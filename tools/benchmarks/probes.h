#pragma once

#include <string_view>

namespace brakkon {

// What needs a fresh process is measured by this program started again, as `benchmarks --probe NAME`.
inline constexpr char kProbeOption[] = "--probe";

// Prints each figure on a line of its own, as "figure NAME VALUE".
void RunProbe(std::string_view name);

}  // namespace brakkon
