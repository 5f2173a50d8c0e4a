#pragma once

#include <string>

#include "platform/core/platform.h"
#include "platform/online/analytics.h"

namespace brakkon {

// Notes whether the player took what a screen offered for a rewarded ad.
inline void LogAdOffer(const std::string& event, bool isWatched) {
  Outside().analytics->LogEvent(event, "is_show", isWatched ? "true" : "false");
}

}  // namespace brakkon
