#pragma once

#include <string>

namespace brakkon {

// Notes what players do: an event has no parameter, or one text parameter.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

}  // namespace brakkon
