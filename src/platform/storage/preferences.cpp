#include "platform/storage/preferences.h"

#include <utility>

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

}  // namespace

Preferences::Preferences(Files& files, SaveFailures* failures)
    : files_(files),
      file_(
          files, "preferences.json", [](const std::string& text) { return Parse(text).has_value(); }, failures) {
  values_ = Parse(file_.Content().value_or("")).value_or(Values());
  backup_ = Parse(file_.ReadBackup().value_or("")).value_or(Values());
  for (const auto& [key, value] : values_) {
    if (const auto* unusable = std::get_if<Unusable>(&value)) {
      Log("The preference \"{}\" holds {}, and reads as its default", key, unusable->what);
    }
  }
}

bool Preferences::HasKey(const std::string& key) const { return values_.contains(key); }

int Preferences::GetInt(const std::string& key, int fallback) const {
  const int* value = Find<int>(values_, key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  const std::string* value = Find<std::string>(values_, key);
  return value ? *value : fallback;
}

void Preferences::SetInt(const std::string& key, int value) { values_[key] = value; }

void Preferences::SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }

bool Preferences::Flush() {
  Json object = Json::Object();
  for (const auto& [key, value] : values_) {
    if (const int* number = std::get_if<int>(&value)) object.Add(key, Json(*number));
    if (const std::string* text = std::get_if<std::string>(&value)) object.Add(key, Json(*text));
  }
  const WriteError keptAsideError = WriteValuesKeptAside();
  if (keptAsideError != WriteError::None) file_.NoteFailure(keptAsideError);
  if (keptAsideError == WriteError::None && file_.Save(object.Write())) return true;
  Log("The preferences could not be saved; the next flush tries again");
  return false;
}

std::optional<std::string> Preferences::GetBackupString(const std::string& key) const {
  const std::string* value = Find<std::string>(backup_, key);
  return value ? std::optional(*value) : std::nullopt;
}

void Preferences::KeepAside(const std::string& key) {
  if (!HasKey(key)) return;
  file_.MarkContentUnfit();
  // What the store could not hold is not there to be kept.
  if (std::holds_alternative<Unusable>(values_.at(key))) return;
  keptAside_.emplace_back(key, GetString(key, std::to_string(GetInt(key))));
  WriteValuesKeptAside();
}

WriteError Preferences::WriteValuesKeptAside() {
  while (!keptAside_.empty()) {
    const auto& [key, value] = keptAside_.back();
    const std::string name = NameForDamaged(files_, key);
    if (const WriteError error = files_.Write(name, value); error != WriteError::None) return error;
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
    if (value.Is(Json::Kind::Text)) {
      values[key] = value.Text();
    } else if (value.Is(Json::Kind::Integer) && std::in_range<int>(value.Integer())) {
      values[key] = static_cast<int>(value.Integer());
    } else if (value.Is(Json::Kind::Integer)) {
      values[key] = Unusable{fmt::format("{}, a number beyond any that it keeps", value.Integer())};
    } else {
      values[key] = Unusable{"a value that is neither a whole number nor a text"};
    }
  }
  return values;
}

}  // namespace brakkon
