#pragma once

#include <compare>
#include <optional>
#include <string>

namespace brakkon {

// A date and time as the player's wall clock shows it, without a time zone. Spans of time are seconds.
class DateTime {
 public:
  struct Fields {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
  };

  static constexpr int kSecondsPerMinute = 60;
  static constexpr int kSecondsPerHour = 3600;
  static constexpr int kSecondsPerDay = 86400;

  DateTime() = default;
  // Nothing when the calendar has no such moment.
  static std::optional<DateTime> FromFields(const Fields& fields);
  // That many seconds after the start of 1970 (UTC), in the device's present time zone.
  static DateTime FromUnixTime(double seconds);
  static DateTime Now();
  // The midnight that began the day.
  static DateTime Today() { return Now().Date(); }

  DateTime Date() const;
  Fields GetFields() const;
  int Year() const { return GetFields().year; }
  // "2024-03-01".
  std::string ToDateString() const;

  DateTime AddSeconds(double seconds) const { return DateTime(seconds_ + seconds); }
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * kSecondsPerMinute); }
  DateTime AddHours(double hours) const { return AddSeconds(hours * kSecondsPerHour); }
  DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }

  // The seconds from `earlier` to this moment.
  double operator-(DateTime earlier) const { return seconds_ - earlier.seconds_; }
  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(double seconds) : seconds_(seconds) {}

  double seconds_ = 0;  // Since the wall clock showed 1970/01/01 00:00:00.
};

}  // namespace brakkon
