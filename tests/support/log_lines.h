#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace brakkon {

// The lines logged while this lives, in order, in place of stderr.
class LogLines : public std::vector<std::string> {
 public:
  LogLines() : capture_([this](std::string_view line) { emplace_back(line); }) {}

 private:
  LogCapture capture_;
};

}  // namespace brakkon
