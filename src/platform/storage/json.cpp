#include "platform/storage/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace brakkon {

// Translates to and from the library's values, which stay out of the header.
struct JsonLibrary {
  static constexpr int kMaxDepth = 32;

  static std::optional<Json> Import(const nlohmann::json& value, int depth) {
    if (value.is_string()) return Json(value.get<std::string>());
    if (IsInteger(value)) return Json(value.get<std::int64_t>());
    if (!value.is_structured()) {
      Json plain;
      if (value.is_null()) return plain;
      plain.kind_ = Json::Kind::Other;
      plain.otherText_ = value.dump();
      return plain;
    }
    if (depth == kMaxDepth) return std::nullopt;

    Json container = value.is_array() ? Json::Array() : Json::Object();
    for (auto child = value.begin(); child != value.end(); ++child) {
      std::optional<Json> imported = Import(*child, depth + 1);
      if (!imported) return std::nullopt;
      if (value.is_array()) {
        container.Add(std::move(*imported));
      } else {
        container.Add(child.key(), std::move(*imported));
      }
    }
    return container;
  }

  static nlohmann::json Export(const Json& value) {
    nlohmann::json exported;
    if (value.Is(Json::Kind::Integer)) exported = value.Integer();
    if (value.Is(Json::Kind::Text)) exported = value.Text();
    if (value.Is(Json::Kind::Other)) exported = nlohmann::json::parse(value.otherText_);
    if (value.Is(Json::Kind::Array)) exported = nlohmann::json::array();
    if (value.Is(Json::Kind::Object)) exported = nlohmann::json::object();
    for (const Json& item : value.Items()) exported.push_back(Export(item));
    for (const Json::Member& member : value.Members()) exported[member.name] = Export(member.value);
    return exported;
  }

  static bool IsInteger(const nlohmann::json& value) {
    return value.is_number_unsigned() ? std::in_range<std::int64_t>(value.get<std::uint64_t>())
                                      : value.is_number_integer();
  }
};

Json::Json(std::int64_t value) : kind_(Kind::Integer), integer_(value) {}

Json::Json(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}

Json Json::Array() {
  Json array;
  array.kind_ = Kind::Array;
  return array;
}

Json Json::Object() {
  Json object;
  object.kind_ = Kind::Object;
  return object;
}

std::optional<Json> Json::Parse(std::string_view text) {
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  return parsed.is_discarded() ? std::nullopt : JsonLibrary::Import(parsed, 0);
}

std::string Json::Write(Layout layout) const {
  const nlohmann::json exported = JsonLibrary::Export(*this);
  constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
  if (layout == Layout::Compact) return exported.dump(-1, ' ', false, kReplace);
  constexpr int kIndent = 2;
  return exported.dump(kIndent, ' ', false, kReplace) + "\n";
}

const Json& Json::operator[](std::string_view name) const {
  static const Json kNull;
  const auto found = std::ranges::find(members_, name, &Member::name);
  return found == members_.end() ? kNull : found->value;
}

void Json::Add(Json item) { items_.push_back(std::move(item)); }

void Json::Add(std::string name, Json value) { members_.push_back({std::move(name), std::move(value)}); }

}  // namespace brakkon
