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
  // `Other` is whatever the game has no use for: booleans, numbers that are not 64-bit integers (1.5, or 1e999, which
  // no number type holds), and arrays or objects nested deeper than kMaxDepth. Such a value keeps its own JSON text, so
  // that it is written back as it was read.
  enum class Kind { Null, Integer, Text, Array, Object, Other };
  enum class Layout { Indented, Compact };
  struct Member;

  // How deep a value is read, so that no text nests the reader or a caller beyond a small stack.
  static constexpr int kMaxDepth = 32;

  Json() = default;
  explicit Json(std::int64_t value);
  explicit Json(std::string value);
  static Json Array();
  static Json Object();

  // Gives nothing for text that is not JSON; a value nested too deep is not kept, and the rest is. A lone surrogate
  // in a text reads as U+FFFD. An object keeps its members in the order of the text, a name given twice each time.
  static std::optional<Json> Parse(std::string_view text);
  // Indented text ends in a line break; compact text is the value alone. Members are written in the order of their
  // names, and a name given twice is written once, with its last value.
  std::string Write(Layout layout = Layout::Indented) const;

  bool Is(Kind kind) const { return kind_ == kind; }
  std::int64_t Integer() const { return integer_; }
  const std::string& Text() const { return text_; }
  const std::vector<Json>& Items() const { return items_; }
  const std::vector<Member>& Members() const { return members_; }
  // The value of the last member of that name, as other readers of JSON take it.
  const Json& operator[](std::string_view name) const;

  void Add(Json item);
  void Add(std::string name, Json value);

 private:
  friend class JsonReader;

  void WriteTo(std::string& out, Layout layout, int level) const;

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
