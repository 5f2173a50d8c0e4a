#pragma once

#include <string_view>

namespace brakkon {

// What needs a fresh process is measured by this program started again, as `benchmarks --probe NAME`.
inline constexpr char kProbeOption[] = "--probe";

// Prints each figure on a line of its own, as "figure NAME VALUE".
void RunProbe(std::string_view name);

// "promotion": a launch with a promotion server whose list is as large as it may be, until the popup shows;
// "promotion_quit": the same, quitting while its pictures load; "promotion_none": the same launch without a server.
void ProbePromotion(std::string_view name);

}  // namespace brakkon
