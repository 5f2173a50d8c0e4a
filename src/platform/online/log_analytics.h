#pragma once

#include "platform/core/log.h"
#include "platform/online/analytics.h"

namespace brakkon {

// Analytics that only write log lines: nothing leaves the machine.
class LogAnalytics : public Analytics {
 public:
  void LogEvent(const std::string& name) override { Log("Analytics: {}", name); }
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
    Log("Analytics: {} {}={}", name, parameter, value);
  }
};

}  // namespace brakkon
