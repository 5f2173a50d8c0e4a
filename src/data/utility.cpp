/*
 * Turns numbers and dates into text and reads dates back. Most float text takes two steps:
 * ToDecimal cuts the number to seven significant digits, then WriteFixed rounds, pads and places
 * the separator using integers alone. That separator comes from the device, whereas dates are
 * written in one fixed form that TryParseDateTime can read back.
 */
#include "data/utility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/engine.h"
#include "platform/core/format.h"
#include "platform/online/device.h"

namespace brakkon::Utility {
namespace {

constexpr int kSignificantDigits = 7;
constexpr int kSmallestPlainExponent = -4;
constexpr int kDaysBackWithoutDate = 10;
// Thai devices write the year of the Buddhist era.
constexpr int kBuddhistEraLead = 543;
constexpr int kFirstBuddhistYear = 2000 + kBuddhistEraLead;

// A float's magnitude in seven significant digits, the first of which counts 10^exponent.
struct Decimal {
  long digits = 0;
  int exponent = 0;
};

// Needs a finite number. 1234.5678 prints as 1.234568e+03; with the point erased, stol reads
// 1234568 and stops at the e, and the rest gives exponent 3. Callers pass the sign on separately.
Decimal ToDecimal(float number) {
  std::string text = fmt::format("{:.{}e}", std::abs(static_cast<double>(number)), kSignificantDigits - 1);
  text.erase(1, 1);
  return {std::stol(text), std::stoi(text.substr(text.find('e') + 1))};
}

std::string DecimalSeparator() {
  const Device* device = Engine::IsRunning() ? Outside().device : nullptr;
  return device ? device->DecimalSeparator() : ".";
}

enum class Zeros { Keep, Drop };

std::string WriteFixed(bool isNegative, Decimal decimal, int decimals, Zeros zeros) {
  // Brings the digits to units of the last decimal shown.
  int shift = decimal.exponent - (kSignificantDigits - 1) + decimals;
  // Only the last digit dropped decides the rounding. For 1.249 with one decimal the digits shrink
  // to 124, then 129 / 10 gives 12, hence 1.2; adding 5 at an earlier step too would give 1.3.
  for (; shift < 0; ++shift) decimal.digits = (decimal.digits + (shift == -1 ? 5 : 0)) / 10;

  // The minimum width keeps a digit before the separator: 0.05 with two decimals leaves 5, padded
  // to 005. A shift still above zero appends the zeros of a large number.
  std::string whole = fmt::format("{:0{}}", decimal.digits, std::max(1, decimals + 1 - shift)).append(shift, '0');
  std::string fraction = whole.substr(whole.size() - decimals);
  whole.resize(whole.size() - decimals);
  // If the fraction is all zeros, npos + 1 wraps to 0 and the whole of it is erased.
  if (zeros == Zeros::Drop) fraction.erase(fraction.find_last_not_of('0') + 1);

  // Tested after rounding, so -0.04 with one decimal shows no minus.
  if (isNegative && decimal.digits != 0) whole.insert(whole.begin(), '-');
  return fraction.empty() ? whole : whole + DecimalSeparator() + fraction;
}

std::string WriteFixed(float number, int decimals, Zeros zeros) {
  if (!std::isfinite(number)) return fmt::format("{}", number);
  return WriteFixed(number < 0, ToDecimal(number), decimals, zeros);
}

}  // namespace

// The width counts the minus sign, so -5 gives -05.
std::string GetLeadingZerosNumber(int number) { return fmt::format("{:0{}}", number, number < 0 ? 3 : 2); }

std::string GetCountdownString(double seconds) {
  const DateTime::Fields time = DateTime().AddSeconds(std::max(0.0, seconds)).GetFields();
  return fmt::format("{}:{}:{}", GetLeadingZerosNumber(time.hour), GetLeadingZerosNumber(time.minute),
                     GetLeadingZerosNumber(time.second));
}

std::string GetFloat2String(float number) { return WriteFixed(number, 2, Zeros::Drop); }

std::string GetFloat1String(float number) { return WriteFixed(number, 1, Zeros::Drop); }

std::string GetFixed1String(float number) { return WriteFixed(number, 1, Zeros::Keep); }

std::string GetFloatString(float number) {
  if (!std::isfinite(number)) return fmt::format("{}", number);
  const auto [digits, exponent] = ToDecimal(number);
  const bool isPlain = exponent >= kSmallestPlainExponent && exponent < kSignificantDigits;
  const int shownExponent = isPlain ? exponent : 0;
  // These decimals make the shift in WriteFixed zero, so all seven digits pass through without a
  // second rounding.
  const std::string text =
      WriteFixed(number < 0, {digits, shownExponent}, kSignificantDigits - 1 - shownExponent, Zeros::Drop);
  return isPlain ? text : fmt::format("{}E{:+03}", text, exponent);
}

std::string GetNumeralSystemString(float num) {
  // Adding zero keeps the ceiling of a small negative number from showing as "-0".
  if (num < 1e3f) return fmt::format("{:.0f}", std::ceil(num) + 0.0f);
  if (num < 1e6f) return GetFloat1String(num * 1e-3f) + 'K';
  if (num < 1e9f) return GetFloat1String(num * 1e-6f) + 'M';
  if (num < 1e12f) return GetFloat1String(num * 1e-9f) + 'B';
  return GetFloat1String(num * 1e-12f) + 'T';
}

std::string DateTimeToString(DateTime date) {
  const auto [year, month, day, hour, minute, second] = date.GetFields();
  return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::optional<DateTime> TryParseDateTime(std::string_view timeString) {
  const std::string text(timeString);
  DateTime::Fields f;
  int length = 0;
  // The %n is reached only when all six numbers matched, so length stays 0 on a partial match;
  // comparing it with the size refuses trailing text.
  std::sscanf(text.c_str(), "%4d%*[-/. ]%2d%*[-/. ]%2d %2d%*[:.]%2d%*[:.]%2d%n", &f.year, &f.month, &f.day, &f.hour,
              &f.minute, &f.second, &length);
  if (length == 0 || length != std::ssize(text)) return std::nullopt;
  // Shifted before the date is built, since 29 February 2567 exists only as that of 2024.
  if (f.year >= kFirstBuddhistYear) f.year -= kBuddhistEraLead;
  return DateTime::FromFields(f);
}

DateTime StringToDateTime(std::string_view timeString) {
  const std::optional<DateTime> date = TryParseDateTime(timeString);
  return date ? *date : DateTime::Today().AddDays(-kDaysBackWithoutDate);
}

std::string ReplaceAll(std::string text, std::string_view oldValue, std::string_view newValue) {
  // An empty search text matches everywhere, and the loop would never end.
  if (oldValue.empty()) return text;
  // The search resumes behind the inserted text, so replacing a with aa ends.
  for (auto at = text.find(oldValue); at != std::string::npos; at = text.find(oldValue, at + newValue.size())) {
    text.replace(at, oldValue.size(), newValue);
  }
  return text;
}

}  // namespace brakkon::Utility
