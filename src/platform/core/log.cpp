#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace brakkon {
namespace {

LogCapture* newestCapture = nullptr;

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// A value quoted in a line may hold anything; a control in it would break the line or reach the terminal.
std::string Escaped(std::string_view line) {
  std::string escaped;
  for (const char c : line) {
    if (!IsControl(c)) {
      escaped += c;
    } else if (c == '\n' || c == '\r' || c == '\t') {
      escaped += c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\t";
    } else {
      escaped += fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace

void LogLine(std::string_view line) {
  std::string escaped;
  if (std::ranges::any_of(line, IsControl)) {
    escaped = Escaped(line);
    line = escaped;
  }
  if (newestCapture) {
    newestCapture->sink_(line);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

LogCapture::LogCapture(std::function<void(std::string_view)> sink) : sink_(std::move(sink)), older_(newestCapture) {
  newestCapture = this;
}

LogCapture::~LogCapture() {
  LogCapture** link = &newestCapture;
  while (*link != this) link = &(*link)->older_;
  *link = older_;
}

}  // namespace brakkon
