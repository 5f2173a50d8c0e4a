/*
 * Turns calendar fields into seconds of wall-clock time since the start of 1970, and back again.
 * FromFields checks its input and sums the parts through the Add methods, while GetFields splits
 * such a sum and feeds ToDateString. Now goes through FromUnixTime, which adds the clock's UTC
 * offset once, so the stored value is already local and does not follow a later change of zone.
 */
#include "data/date_time.h"

#include <chrono>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/platform.h"

namespace brakkon {

namespace chrono = std::chrono;

std::optional<DateTime> DateTime::FromFields(const Fields& fields) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!within(fields.year, 1, 9999) || !within(fields.month, 1, 12) || !within(fields.day, 1, 31) ||
      !within(fields.hour, 0, 23) || !within(fields.minute, 0, 59) || !within(fields.second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(fields.year) / fields.month / fields.day;
  // The ranges above let 30 February through; the calendar check turns it away.
  if (!date.ok()) return std::nullopt;
  const auto days = static_cast<double>(chrono::sys_days(date).time_since_epoch().count());
  return DateTime().AddDays(days).AddHours(fields.hour).AddMinutes(fields.minute).AddSeconds(fields.second);
}

DateTime DateTime::FromUnixTime(double seconds) { return DateTime(seconds + Outside().clock->UtcOffsetSeconds()); }

DateTime DateTime::Now() { return FromUnixTime(Outside().clock->UnixSeconds()); }

// Flooring, unlike truncation, keeps moments before 1970 in their own day: -1 second gives -86400,
// the midnight that began 1969-12-31.
DateTime DateTime::Date() const { return DateTime().AddDays(std::floor(seconds_ / kSecondsPerDay)); }

DateTime::Fields DateTime::GetFields() const {
  const chrono::sys_seconds moment{chrono::seconds(std::llround(std::floor(seconds_)))};
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  // Never negative, since midnight is rounded down: 90000 seconds leaves 3600 after the midnight
  // of 1970-01-02, which is 01:00:00.
  const auto time = static_cast<int>((moment - midnight).count());
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = time / kSecondsPerHour,
          .minute = time % kSecondsPerHour / kSecondsPerMinute,
          .second = time % kSecondsPerMinute};
}

std::string DateTime::ToDateString() const {
  const Fields fields = GetFields();
  return fmt::format("{:04}-{:02}-{:02}", fields.year, fields.month, fields.day);
}

}  // namespace brakkon
