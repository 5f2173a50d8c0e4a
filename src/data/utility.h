#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/date_time.h"

// Numbers and dates as the player reads them and as the preferences store them.
namespace brakkon::Utility {

// "05", "123".
std::string GetLeadingZerosNumber(int number);
// "03:05:09". Whole days are left out, and a negative time shows as zero.
std::string GetCountdownString(double seconds);

// These take a float's seven significant digits and round them half away from zero.
std::string GetFloat2String(float number);  // At most two decimals: "1.26", "1.5", "2".
std::string GetFloat1String(float number);  // At most one decimal: "1.3", "2".
std::string GetFixed1String(float number);  // Exactly one decimal: "2.0".
std::string GetFloatString(float number);   // The default form: "1234.568", "0.05", "1.677722E+07".

// Hit points: "999", "1.5K", "2M".
std::string GetNumeralSystemString(float num);

// "2024/03/01 21:05:09".
std::string DateTimeToString(DateTime date);
// Reads that form with the separators of any culture. Nothing when the text is not a date.
std::optional<DateTime> TryParseDateTime(std::string_view timeString);
// As above, but the empty text or an unreadable one gives the midnight ten days ago.
DateTime StringToDateTime(std::string_view timeString);

// `text` with every `oldValue` in it replaced.
std::string ReplaceAll(std::string text, std::string_view oldValue, std::string_view newValue);

}  // namespace brakkon::Utility
