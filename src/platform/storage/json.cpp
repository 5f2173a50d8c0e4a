/*
 * Reads JSON text into a tree of Json values and writes such a tree back as text. JsonReader moves
 * one index, at_, through the text: Value picks the branch, Container recurses through Value for
 * its children, and Deep takes over at kMaxDepth with a string of brackets in place of recursion.
 * A syntax error comes back as nothing and ends the whole read. Booleans, other numbers and values
 * nested too deep keep their source text, which WriteTo copies out unchanged. Both directions
 * share Utf8Sequence, but the reader refuses malformed bytes where the writer replaces them.
 */
#include "platform/storage/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

namespace brakkon {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The UTF-8 sequence that starts at `at`: its length when it is whole and well formed, or else the length of the
// longest start of one that it has, at least 1.
struct Sequence {
  size_t length = 1;
  bool isWhole = true;
};

// The lead byte sets the length and the bounds of the second byte, which alone can reveal an
// overlong form, a surrogate or a point that is too high; later bytes need only be 80 to BF. `at`
// must lie inside the text.
Sequence Utf8Sequence(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {};
  size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // shorter forms of what fits in two bytes
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return {1, false};
  }
  for (size_t i = 1; i < length; ++i) {
    if (at + i == text.size()) return {i, false};
    const auto next = static_cast<unsigned char>(text[at + i]);
    // Stops before the byte that does not fit, so that the caller looks at it afresh: E2 82 41
    // gives a length of 2, and the 41 is still read as A.
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return {i, false};
  }
  return {length, true};
}

// Each byte after the first carries six bits: U+20AC becomes E2 82 AC. The point is not checked,
// so callers must not pass a surrogate.
void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// A text in quotes, with what cannot stand in one escaped, and what is not UTF-8 replaced with U+FFFD.
void WriteText(std::string& out, std::string_view text) {
  out += '"';
  for (size_t at = 0; at < text.size();) {
    const char c = text[at];
    const Sequence sequence = Utf8Sequence(text, at);
    // The length is at least 1 even for a bad byte, so the loop always moves on; one replacement
    // stands for the whole broken start.
    if (!sequence.isWhole) {
      AppendUtf8(out, kReplacement);
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static constexpr std::string_view kShort = "\b\f\n\r\t";
      const size_t index = kShort.find(c);
      out += index == std::string_view::npos ? fmt::format("\\u{:04x}", static_cast<int>(c))
                                             : std::string{'\\', "bfnrt"[index]};
    } else {
      out += text.substr(at, sequence.length);
    }
    at += sequence.length;
  }
  out += '"';
}

}  // namespace

// Reads JSON strictly, as the standard has it, but for what the game cannot hold: a number beyond every number type
// and a lone surrogate are read, and a value nested too deep is checked and kept as its text, without recursion.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {
    if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
  }

  std::optional<Json> Document() {
    std::optional<Json> value = Value(0);
    SkipSpace();
    // Anything left after the value makes the text invalid, which also catches what the scalar
    // rules stop short of: 01 reads as 0 and leaves the 1.
    if (at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  std::optional<Json> Value(int depth) {
    SkipSpace();
    // The outermost value has depth 0, so 32 nested levels become containers, and a bracket inside
    // the 32nd goes to Deep.
    if (Peek('[') || Peek('{')) return depth == Json::kMaxDepth ? Deep() : Container(depth);
    if (Peek('"')) {
      std::string text;
      if (!String(&text)) return std::nullopt;
      return Json(std::move(text));
    }
    const size_t start = at_;
    if (!Scalar()) return std::nullopt;
    return Plain(text_.substr(start, at_ - start));
  }

  std::optional<Json> Container(int depth) {
    const bool isArray = text_[at_++] == '[';
    const char close = isArray ? ']' : '}';
    Json container = isArray ? Json::Array() : Json::Object();
    SkipSpace();
    if (Take(close)) return container;
    // A comma leads back to a full member or item, so a trailing one fails: in [1,] Value meets
    // the closing bracket and finds no scalar.
    do {
      std::string name;
      if (!isArray && !MemberName(&name)) return std::nullopt;
      std::optional<Json> value = Value(depth + 1);
      if (!value) return std::nullopt;
      if (isArray) {
        container.Add(std::move(*value));
      } else {
        container.Add(std::move(name), std::move(*value));
      }
      SkipSpace();
    } while (Take(','));
    if (!Take(close)) return std::nullopt;
    return container;
  }

  // Checks a value however deeply it nests, keeping only a bracket for each level open.
  std::optional<Json> Deep() {
    const size_t start = at_;
    std::string closers;
    // Either a value is due, or one has just ended and a comma or closer must follow. In [[1],2]
    // the inner closer ends a value, the comma makes the next one due, and the loop stops once the
    // outermost bracket is popped.
    bool isValueDue = true;
    while (isValueDue || !closers.empty()) {
      SkipSpace();
      if (!isValueDue) {
        if (Take(',')) {
          isValueDue = true;
          if (closers.back() == '}' && !MemberName(nullptr)) return std::nullopt;
        } else if (Take(closers.back())) {
          closers.pop_back();
        } else {
          return std::nullopt;
        }
      } else if (Peek('[') || Peek('{')) {
        closers += text_[at_++] == '[' ? ']' : '}';
        SkipSpace();
        if (Take(closers.back())) {
          closers.pop_back();
          // An empty container is itself a finished value; one with content leaves isValueDue true
          // for its first child.
          isValueDue = false;
        } else if (closers.back() == '}' && !MemberName(nullptr)) {
          return std::nullopt;
        }
      } else {
        if (!(Peek('"') ? String(nullptr) : Scalar())) return std::nullopt;
        isValueDue = false;
      }
    }
    return Other(text_.substr(start, at_ - start));
  }

  // A member's name and its colon.
  bool MemberName(std::string* name) {
    SkipSpace();
    if (!String(name)) return false;
    SkipSpace();
    return Take(':');
  }

  // Appends the text's content to `out`, if given.
  bool String(std::string* out) {
    if (!Take('"')) return false;
    while (at_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (!Escape(out)) return false;
        continue;
      }
      const Sequence sequence = Utf8Sequence(text_, at_);
      if (!sequence.isWhole) return false;
      if (out) out->append(text_.substr(at_, sequence.length));
      at_ += sequence.length;
    }
    return false;
  }

  bool Escape(std::string* out) {
    ++at_;
    if (at_ == text_.size()) return false;
    const char c = text_[at_++];
    if (c != 'u') {
      static constexpr std::string_view kNames = "\"\\/bfnrt";
      static constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
      const size_t index = kNames.find(c);
      if (index == std::string_view::npos) return false;
      if (out) *out += kMeanings[index];
      return true;
    }
    const std::optional<char32_t> unit = Hex();
    if (!unit) return false;
    char32_t point = *unit;
    if (point >= 0xD800 && point <= 0xDBFF && text_.substr(at_, 2) == "\\u") {
      const size_t next = at_;
      at_ += 2;
      const std::optional<char32_t> low = Hex();
      if (!low) return false;
      if (*low >= 0xDC00 && *low <= 0xDFFF) {
        // A high and a low half combine: D83D and DE00 give 10000 + F400 + 200 in hex, which is
        // U+1F600.
        point = 0x10000 + ((point - 0xD800) << 10) + (*low - 0xDC00);
      } else {
        at_ = next;  // an escape of its own
      }
    }
    if (point >= 0xD800 && point <= 0xDFFF) point = kReplacement;
    if (out) AppendUtf8(*out, point);
    return true;
  }

  std::optional<char32_t> Hex() {
    char32_t unit = 0;
    for (int digit = 0; digit < 4; ++digit, ++at_) {
      if (at_ == text_.size()) return std::nullopt;
      const char c = text_[at_];
      const size_t value =
          std::string_view("0123456789abcdef").find(static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c));
      if (value == std::string_view::npos) return std::nullopt;
      unit = unit * 16 + static_cast<char32_t>(value);
    }
    return unit;
  }

  // A number, true, false or null.
  bool Scalar() {
    for (const std::string_view word : {"true", "false", "null"}) {
      if (text_.substr(at_).starts_with(word)) {
        at_ += word.size();
        return true;
      }
    }
    Take('-');
    if (!Take('0') && !Digits()) return false;
    if (Take('.') && !Digits()) return false;
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!Digits()) return false;
    }
    return true;
  }

  bool Digits() {
    const size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > start;
  }

  // Scalar has already checked the text, so from_chars only sorts it: 42 is used up whole and
  // becomes an Integer, while 1.5 stops at the point, true does not start, and 9223372036854775808
  // is out of range, so these three become Other. -0 becomes the Integer 0 and loses its sign.
  static Json Plain(std::string_view text) {
    if (text == "null") return Json();
    std::int64_t integer = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, integer);
    if (error == std::errc() && stop == end) return Json(integer);
    return Other(text);
  }

  static Json Other(std::string_view text) {
    Json other;
    other.kind_ = Json::Kind::Other;
    other.otherText_ = text;
    return other;
  }

  void SkipSpace() {
    while (at_ < text_.size() && std::string_view(" \t\n\r").find(text_[at_]) != std::string_view::npos) ++at_;
  }

  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }

  bool Take(char c) {
    if (!Peek(c)) return false;
    ++at_;
    return true;
  }

  // Not owned: the text must outlive the reader. The values that it builds hold copies.
  std::string_view text_;
  size_t at_ = 0;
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

std::optional<Json> Json::Parse(std::string_view text) { return JsonReader(text).Document(); }

std::string Json::Write(Layout layout) const {
  std::string out;
  WriteTo(out, layout, 0);
  if (layout == Layout::Indented) out += '\n';
  return out;
}

void Json::WriteTo(std::string& out, Layout layout, int level) const {
  if (kind_ == Kind::Null) out += "null";
  if (kind_ == Kind::Integer) out += std::to_string(integer_);
  if (kind_ == Kind::Text) WriteText(out, text_);
  if (kind_ == Kind::Other) out += otherText_;
  if (kind_ != Kind::Array && kind_ != Kind::Object) return;

  const bool isArray = kind_ == Kind::Array;
  std::vector<std::pair<const std::string*, const Json*>> children;
  if (isArray) {
    for (const Json& item : items_) children.emplace_back(nullptr, &item);
  } else {
    // Sorts by name, and a later member of the same name takes over the pointer, so the last one
    // is written. Pointers and views reach into members_, which must not change during the write.
    std::map<std::string_view, const Member*> byName;
    for (const Member& member : members_) byName[member.name] = &member;
    for (const auto& [name, member] : byName) children.emplace_back(&member->name, &member->value);
  }
  constexpr int kIndent = 2;
  const bool isIndented = layout == Layout::Indented;
  // `level` is that of this value, so its children stand one step further in: at level 1 they get
  // four spaces and the closing bracket two.
  const std::string lineBreak = isIndented ? "\n" + std::string(kIndent * (level + 1), ' ') : "";
  out += isArray ? '[' : '{';
  for (size_t i = 0; i < children.size(); ++i) {
    if (i > 0) out += ',';
    out += lineBreak;
    if (const std::string* name = children[i].first) {
      WriteText(out, *name);
      out += isIndented ? ": " : ":";
    }
    children[i].second->WriteTo(out, layout, level + 1);
  }
  if (isIndented && !children.empty()) out += "\n" + std::string(kIndent * level, ' ');
  out += isArray ? ']' : '}';
}

// A miss returns a shared null that lives on after the call, so lookups can be chained through
// absent members. A found value is a reference into members_, and a later Add may move it.
const Json& Json::operator[](std::string_view name) const {
  static const Json kNull;
  const auto found =
      std::find_if(members_.rbegin(), members_.rend(), [&](const Member& member) { return member.name == name; });
  return found == members_.rend() ? kNull : found->value;
}

// The kind stays as it is, and WriteTo goes by the kind: an item added to anything but an array is
// held but not written.
void Json::Add(Json item) { items_.push_back(std::move(item)); }

void Json::Add(std::string name, Json value) { members_.push_back({std::move(name), std::move(value)}); }

}  // namespace brakkon
