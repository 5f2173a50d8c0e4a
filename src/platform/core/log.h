#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace brakkon {

// Writes one line of plain English to stderr. A control character in it, a line break or a tab too, is written
// escaped, as \n, \t, \r or \xNN, so that each entry stays one line. Main thread only.
void LogLine(std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(fmt::format(format, std::forward<Args>(args)...));
}

// Receives the log in place of stderr for as long as it lives; the newest one wins.
class LogCapture {
 public:
  explicit LogCapture(std::function<void(std::string_view)> sink);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  friend void LogLine(std::string_view line);

  std::function<void(std::string_view)> sink_;
  LogCapture* older_;
};

}  // namespace brakkon
