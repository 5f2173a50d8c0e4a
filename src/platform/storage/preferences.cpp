/*
 * Holds a map of ints and texts, read from a JSON file once, at construction, and answers lookups
 * from memory. Parse turns the text into that map and files what it cannot hold as Unusable, with
 * a ready description for the log; GetInt and GetString then return their fallback and report the
 * key once. Setters change only the map. Flush writes the queued kept-aside values first and the
 * map after them. KeepAside copies what the map holds at that moment, so it must come before the
 * setter that replaces the value.
 */
#include "platform/storage/preferences.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace brakkon {
namespace {

template <typename Value, typename Map>
const Value* Find(const Map& values, const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<Value>(&found->second);
}

// The value as it stands in the file.
template <typename Value>
std::string TextOf(const Value& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  // The third alternative is Unusable, reached by position because its name is private to
  // Preferences; a change in the variant's order has to be matched here.
  return std::get<2>(value).text;
}

// Whether a JSON number lies below 1 in size: where its first digit other than 0 stands, with the exponent added. For
// a number that no double holds, this tells one too small from one too large.
bool IsBelowOne(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t exponentAt = std::min(text.find_first_of("eE"), text.size());
  const std::string_view digits = text.substr(0, exponentAt);
  const std::size_t point = std::min(digits.find('.'), digits.size());
  const std::size_t first = digits.find_first_not_of("0.");
  // Only zeros: the number is 0, whatever its exponent.
  if (first == std::string_view::npos) return true;
  // The power of ten of the first digit.
  const long long place =
      first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
  std::string_view exponentText = text.substr(std::min(exponentAt + 1, text.size()));
  // from_chars takes a minus but not a plus. With no exponent it reads nothing and leaves 0.
  if (exponentText.starts_with('+')) exponentText.remove_prefix(1);
  long long exponent = 0;
  const auto [end, error] = std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  if (error == std::errc::result_out_of_range) return exponentText.starts_with('-');
  // The number is below 1 when place and exponent add up to less than 0: 0.05e1 has place -2 and
  // sum -1, while 123e-2 has place 2 and sum 0.
  return exponent < -place;
}

// How a number that is not an int stands: beyond every int, such as 99999999999 or 1e999, which no number type holds,
// or too small for any number type to keep, such as 1e-999.
enum class Size { Other, BeyondAnyInt, TooSmall };

// Parse has already taken the integers that fit an int, so an Integer here is outside that range.
Size SizeOf(const Json& value, const std::string& text) {
  if (value.Is(Json::Kind::Integer)) return Size::BeyondAnyInt;
  if (!value.Is(Json::Kind::Other) || text.find_first_not_of("-0123456789.eE+") != std::string::npos)
    return Size::Other;
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars reports the same error for 1e999 and 1e-999, and only the text tells them apart.
  if (error == std::errc::result_out_of_range) return IsBelowOne(text) ? Size::TooSmall : Size::BeyondAnyInt;
  return std::abs(number) > std::numeric_limits<int>::max() ? Size::BeyondAnyInt : Size::Other;
}

// The start of a long value, enough to find it by in the file.
std::string Abridged(const std::string& text) {
  constexpr size_t kLongest = 80;
  if (text.size() <= kLongest) return text;
  // The cut moves back to the start of a character that it would split: if one begins at byte 79
  // and goes on at 80, only 79 bytes are kept.
  size_t end = kLongest;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "...";
}

}  // namespace

Preferences::Preferences(Files& files, SaveFailures* failures)
    : files_(files),
      file_(
          files, "preferences.json", [](const std::string& text) { return Parse(text).has_value(); }, failures) {
  // The same Parse serves as the check given to file_ and as the loader here; where it yields
  // nothing, the map starts empty.
  values_ = Parse(file_.Content().value_or("")).value_or(Values());
  backup_ = Parse(file_.ReadBackup().value_or("")).value_or(Values());
}

bool Preferences::HasKey(const std::string& key) const { return values_.contains(key); }

int Preferences::GetInt(const std::string& key, int fallback, Range range) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const int* value = std::get_if<int>(&found->second);
  // Both bounds count as inside. A value refused here stays in values_, so a flush still writes it
  // back.
  if (value && *value >= range.lowest && *value <= range.highest) return *value;
  if (value) {
    ReportUnused(key, fmt::format("{}, outside {} to {}", *value, range.lowest, range.highest));
  } else if (const auto* unusable = std::get_if<Unusable>(&found->second)) {
    ReportUnused(key, unusable->what);
  } else {
    ReportUnused(key, fmt::format("the text \"{}\" where a whole number belongs", TextOf(found->second)));
  }
  return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback,
                                   const std::function<bool(const std::string&)>& isFit) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const std::string* value = std::get_if<std::string>(&found->second);
  // Without isFit any text passes, the empty one too.
  if (value && (!isFit || isFit(*value))) return *value;
  if (value) {
    ReportUnused(key, fmt::format("the text \"{}\", which the game cannot read there", *value));
  } else if (const auto* unusable = std::get_if<Unusable>(&found->second)) {
    ReportUnused(key, unusable->what);
  } else {
    ReportUnused(key, fmt::format("{} where a text belongs", TextOf(found->second)));
  }
  return fallback;
}

std::optional<std::string> Preferences::FindString(const std::string& key) const {
  const std::string* value = Find<std::string>(values_, key);
  return value ? std::optional(*value) : std::nullopt;
}

void Preferences::ReportUnused(const std::string& key, const std::string& why) const {
  // insert tells whether the key is new to the set, which limits the log to one line per key,
  // whatever the reasons.
  if (reportedKeys_.insert(key).second) Log("The preference \"{}\" holds {}, and reads as its default", key, why);
}

void Preferences::SetInt(const std::string& key, int value) { values_[key] = value; }

void Preferences::SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }

bool Preferences::Flush() {
  Json object = Json::Object();
  for (const auto& [key, value] : values_) {
    if (const int* number = std::get_if<int>(&value)) object.Add(key, Json(*number));
    if (const std::string* text = std::get_if<std::string>(&value)) object.Add(key, Json(*text));
  }
  // While a kept-aside value is unwritten, the old file may hold its only copy on disk, so Save
  // must not run and replace it.
  const WriteError keptAsideError = WriteValuesKeptAside();
  if (keptAsideError != WriteError::None) file_.NoteFailure(keptAsideError);
  if (keptAsideError == WriteError::None && file_.Save(object.Write())) {
    isFailing_ = false;
    return true;
  }
  if (!std::exchange(isFailing_, true)) Log("The preferences could not be saved; each flush tries again");
  return false;
}

std::optional<std::string> Preferences::GetBackupString(const std::string& key) const {
  const std::string* value = Find<std::string>(backup_, key);
  return value ? std::optional(*value) : std::nullopt;
}

// The value also stays in values_, so unless the caller sets the key anew, the next flush writes
// the same int or text again.
void Preferences::KeepAside(const std::string& key) {
  if (!HasKey(key)) return;
  file_.MarkContentUnfit();
  keptAside_.emplace_back(key, TextOf(values_.at(key)));
  // What cannot be written now is written by the next flush, before anything else.
  std::ignore = WriteValuesKeptAside();
}

WriteError Preferences::WriteValuesKeptAside() {
  // An entry leaves the queue only after its write succeeds, so an error keeps it and those before
  // it for the next try.
  while (!keptAside_.empty()) {
    const auto& [key, value] = keptAside_.back();
    const std::string name = NameForDamaged(files_, key);
    if (const WriteError error = files_.Write(name, value); error != WriteError::None) return error;
    // Must come before pop_back, since key and value refer into the entry.
    Log("The unreadable \"{}\" is kept in {}", key, name);
    keptAside_.pop_back();
  }
  return WriteError::None;
}

std::optional<Preferences::Values> Preferences::Parse(const std::string& text) {
  const std::optional<Json> object = Json::Parse(text);
  if (!object || !object->Is(Json::Kind::Object)) return std::nullopt;

  Values values;
  for (const auto& [key, value] : object->Members()) {
    // Only one of the two could be kept, so the file is set aside whole, with both.
    if (values.contains(key)) return std::nullopt;
    if (value.Is(Json::Kind::Text)) {
      values[key] = value.Text();
    } else if (value.Is(Json::Kind::Integer) && std::in_range<int>(value.Integer())) {
      values[key] = static_cast<int>(value.Integer());
    } else {
      const std::string text = value.Write(Json::Layout::Compact);
      const std::string shown = Abridged(text);
      const Size size = SizeOf(value, text);
      // The whole text is kept for KeepAside; only the description for the log is cut short.
      values[key] = Unusable{
          text, size == Size::BeyondAnyInt ? fmt::format("{}, a number beyond any that it keeps", shown)
                : size == Size::TooSmall   ? fmt::format("{}, a number too small to keep", shown)
                                           : fmt::format("{}, which is neither a whole number nor a text", shown)};
    }
  }
  return values;
}

}  // namespace brakkon
