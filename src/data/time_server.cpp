#include "data/time_server.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "platform/core/log.h"
#include "platform/core/platform.h"
#include "platform/online/http.h"
#include "platform/storage/settings.h"

namespace brakkon::TimeServer {
namespace {

constexpr float kTimeoutSeconds = 2;
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "Fri, 01 Mar 2024 21:05:09 GMT", still in universal time.
std::optional<DateTime> ParseHttpDate(const std::string& text) {
  DateTime::Fields f;
  char month[4] = {};
  int length = 0;
  std::sscanf(text.c_str(), "%*3[A-Za-z], %2d %3s %4d %2d:%2d:%2d GMT%n", &f.day, month, &f.year, &f.hour, &f.minute,
              &f.second, &length);
  if (length == 0 || length != std::ssize(text)) return std::nullopt;
  f.month = static_cast<int>(std::ranges::find(kMonths, std::string_view(month)) - kMonths.begin()) + 1;
  return DateTime::FromFields(f);
}

}  // namespace

DateTime GetGoogleDateTime() {
  HttpResponse response = Outside().http->SendAndWait({.url = MakeUrl("https", Outside().settings->timeServerHost, "/"),
                                                       .timeoutSeconds = kTimeoutSeconds,
                                                       .headersOnly = true});
  if (const auto universal = ParseHttpDate(response.headers["date"]); universal && response.Succeeded()) {
    return DateTime::FromUnixTime(*universal - DateTime());
  }
  Log("Server Time Get Failed");
  return *DateTime::FromFields({.year = 1900});
}

}  // namespace brakkon::TimeServer
