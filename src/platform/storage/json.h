#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brakkon {

// A JSON value. Reading never fails: a missing member is null, and a value of another kind reads as empty or 0.
class Json {
 public:
  // `Other` is whatever the game has no use for: booleans and numbers that are not 64-bit integers. Such a value keeps
  // its own JSON text, so that it is written back as it was read.
  enum class Kind { Null, Integer, Text, Array, Object, Other };
  enum class Layout { Indented, Compact };
  struct Member;

  Json() = default;
  explicit Json(std::int64_t value);
  explicit Json(std::string value);
  static Json Array();
  static Json Object();

  // Gives nothing for text that is malformed or absurdly nested.
  static std::optional<Json> Parse(std::string_view text);
  // Indented text ends in a line break; compact text is the value alone.
  std::string Write(Layout layout = Layout::Indented) const;

  bool Is(Kind kind) const { return kind_ == kind; }
  std::int64_t Integer() const { return integer_; }
  const std::string& Text() const { return text_; }
  const std::vector<Json>& Items() const { return items_; }
  const std::vector<Member>& Members() const { return members_; }
  const Json& operator[](std::string_view name) const;

  void Add(Json item);
  void Add(std::string name, Json value);

 private:
  friend struct JsonLibrary;

  Kind kind_ = Kind::Null;
  std::int64_t integer_ = 0;
  std::string text_;
  std::string otherText_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

struct Json::Member {
  std::string name;
  Json value;
};

}  // namespace brakkon
