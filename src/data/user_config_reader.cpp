#include "data/user_config_reader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "platform/core/format.h"
#include "platform/core/platform.h"
#include "platform/storage/resources.h"

namespace brakkon {
namespace {

// Ten significant digits, with no trailing zeros: 1000000000 and 0.01 as they would be written.
std::string TenDigits(double number) { return fmt::format("{:.10g}", number); }

// "within 0 to 100", or "1 or more" when only the int's own limit bounds it from above.
std::string BoundsText(LeafBounds range) {
  if (range.most == std::numeric_limits<int>::max()) return fmt::format("{} or more", TenDigits(range.least));
  return fmt::format("within {} to {}", TenDigits(range.least), TenDigits(range.most));
}

// What is wrong with `text`, whose number, written from `begin`, a `Number` cannot hold.
template <typename Number>
std::string OutOfRangeFault(const std::string& text, const char* begin) {
  if constexpr (std::is_floating_point_v<Number>) {
    // The widest type holds every number that a person writes, so it tells too small from too large.
    long double wide = 0;
    const auto [stop, error] = std::from_chars(begin, text.data() + text.size(), wide);
    if (error == std::errc() && std::abs(wide) < 1) {
      return fmt::format("holds \"{}\", out of range: too close to 0 for a decimal number", text);
    }
    return fmt::format("holds \"{}\", out of range: too far from 0 for a decimal number", text);
  }
  return fmt::format("holds \"{}\", out of range: too far from 0 for a whole number", text);
}

[[noreturn]] void RefuseBalance(std::string_view resource, std::string_view path, std::string_view fault) {
  throw std::runtime_error(fmt::format("{}: <{}> {}", resource, path, fault));
}

// The one child of `parent` with that name; `path` is the child's path.
const XmlElement& OnlyChild(std::string_view resource, const XmlElement& parent, std::string_view name,
                            std::string_view path, bool isLeaf) {
  const XmlElement* found = nullptr;
  for (const XmlElement& child : parent.children) {
    if (child.name != name) continue;
    if (found) {
      // A leaf's two values say which copy was edited; a section's would be the whole of it.
      RefuseBalance(resource, path,
                    isLeaf ? fmt::format("is repeated, holding \"{}\" and \"{}\"", found->Text(), child.Text())
                           : std::string("is repeated"));
    }
    found = &child;
  }
  if (!found) RefuseBalance(resource, path, "is missing");
  return *found;
}

}  // namespace

BalanceFile::BalanceFile(const char* resource)
    : root(ParseXml(Outside().resources->ReadText(resource), resource)), resource_(resource) {}

void BalanceFile::Refuse(std::string_view path, std::string_view fault) const { RefuseBalance(resource_, path, fault); }

BalanceSection BalanceFile::Section(std::string_view name) const {
  return BalanceSection(resource_, OnlyChild(resource_, root, name, name, false));
}

template <typename Number>
Number BalanceSection::Read(std::string_view leafName, LeafBounds range) const {
  const std::string text = TextOf(leafName);
  const char* const end = text.data() + text.size();
  // A plus is allowed where the number begins, not before its minus.
  const char* const begin = text.data() + (text.starts_with('+') && !text.starts_with("+-") ? 1 : 0);
  Number number{};
  const auto [stop, error] = std::from_chars(begin, end, number);
  if (error == std::errc::result_out_of_range && stop == end) {
    Reject(leafName, OutOfRangeFault<Number>(text, begin));
  }
  if (error != std::errc() || stop != end || !std::isfinite(number)) {
    Reject(leafName, fmt::format("holds \"{}\", not a {}number", text, std::is_integral_v<Number> ? "whole " : ""));
  }
  if (number < range.least || number > range.most) {
    Reject(leafName, fmt::format("holds \"{}\", not {}", text, BoundsText(range)));
  }
  return number;
}

template float BalanceSection::Read<float>(std::string_view, LeafBounds) const;
template int BalanceSection::Read<int>(std::string_view, LeafBounds) const;

std::string BalanceSection::TextOf(std::string_view leafName) const {
  const XmlElement& leaf =
      OnlyChild(resource_, element_, leafName, fmt::format("{}/{}", element_.name, leafName), true);
  constexpr char kBlanks[] = " \t\r\n";
  std::string text = leaf.Text();
  return text.erase(text.find_last_not_of(kBlanks) + 1).erase(0, text.find_first_not_of(kBlanks));
}

void BalanceSection::Reject(std::string_view leafName, std::string_view fault) const {
  RefuseBalance(resource_, fmt::format("{}/{}", element_.name, leafName), fault);
}

}  // namespace brakkon
