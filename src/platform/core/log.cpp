#include "platform/core/log.h"

#include <cstdio>

namespace brakkon {
namespace {

LogCapture* newestCapture = nullptr;

}  // namespace

void LogLine(std::string_view line) {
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
