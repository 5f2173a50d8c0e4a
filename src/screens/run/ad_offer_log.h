#pragma once

#include <string>

#include "platform/core/platform.h"
#include "platform/online/analytics.h"
#include "screens/rewarded_ad.h"

namespace brakkon {

// Notes whether the player took what a screen offered for a rewarded ad. Where there is no ad service the reward comes
// at once, and no video has been watched.
inline void LogAdOffer(const std::string& event, bool isTaken) {
  Outside().analytics->LogEvent(event, "is_show", isTaken && HasAdService() ? "true" : "false");
}

}  // namespace brakkon
