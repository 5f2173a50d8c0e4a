#include "data/time_server.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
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
// From Sunday, as the calendar counts them.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// '#' is a digit and '@' a letter of a name; everything else stands for itself.
constexpr std::string_view kLayout = "@@@, ## @@@ #### ##:##:## GMT";

// Where a name starts in the layout, and its position in `names` counting from 1; 0 when it is none of them.
template <size_t N>
int NameAt(std::string_view text, size_t at, const std::array<std::string_view, N>& names) {
  const auto found = std::ranges::find(names, text.substr(at, 3));
  return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
}

int NumberAt(std::string_view text, size_t at, size_t digits) {
  int value = 0;
  for (const char digit : text.substr(at, digits)) value = value * 10 + (digit - '0');
  return value;
}

// "Fri, 01 Mar 2024 21:05:09 GMT", still in universal time. Nothing unless the text has exactly that form and a real
// date whose weekday it names.
std::optional<DateTime> ParseHttpDate(std::string_view text) {
  if (text.size() != kLayout.size()) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool fits = kLayout[i] == '#' ? std::isdigit(static_cast<unsigned char>(text[i]))
                                        : kLayout[i] == '@' || text[i] == kLayout[i];
    if (!fits) return std::nullopt;
  }
  const int weekday = NameAt(text, 0, kWeekdays);
  const DateTime::Fields fields{.year = NumberAt(text, 12, 4),
                                .month = NameAt(text, 8, kMonths),
                                .day = NumberAt(text, 5, 2),
                                .hour = NumberAt(text, 17, 2),
                                .minute = NumberAt(text, 20, 2),
                                .second = NumberAt(text, 23, 2)};
  const std::optional<DateTime> universal = DateTime::FromFields(fields);
  if (!universal || weekday == 0) return std::nullopt;
  const auto days = std::chrono::sys_days(std::chrono::year(fields.year) / fields.month / fields.day);
  if (std::chrono::weekday(days).c_encoding() != static_cast<unsigned>(weekday - 1)) return std::nullopt;
  return universal;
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
