#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "data/user_config.h"
#include "platform/storage/xml.h"

namespace brakkon {

// How the two balance resources are read. Every refusal names the resource, the path of the element and, where there
// is one, the value that it holds: a game that cannot start on its balance says what to mend.

// The values that a leaf may hold, as the resource writes them (a percentage as a percentage).
struct LeafBounds {
  double least;
  double most;
};

// An element whose leaves are numbers.
class BalanceSection {
 public:
  BalanceSection(const char* resource, const XmlElement& element) : resource_(resource), element_(element) {}

  // `Number` is float or int. A text that is no number of that kind, or a number outside `range`, is refused.
  template <typename Number>
  Number Read(std::string_view leafName, LeafBounds range) const;

  // Without the blanks around it.
  std::string TextOf(std::string_view leafName) const;

  [[noreturn]] void Reject(std::string_view leafName, std::string_view fault) const;

 private:
  const char* resource_;
  const XmlElement& element_;
};

// A balance resource of the game, parsed.
class BalanceFile {
 public:
  explicit BalanceFile(const char* resource);

  // The root's one child of that name. A child that is missing or that appears more than once is refused (a leaf with
  // both its values): an edit of a second copy must not pass unseen.
  BalanceSection Section(std::string_view name) const;

  // Names the resource, then the element at `path`.
  [[noreturn]] void Refuse(std::string_view path, std::string_view fault) const;

  const XmlElement root;

 private:
  const char* resource_;
};

// The kinds of leaf, each with the field that it fills.
struct Decimal {
  float UserConfig::*field;
  static float Read(const BalanceSection& section, const char* leaf, LeafBounds range) {
    return section.Read<float>(leaf, range);
  }
};
struct Percent {
  float UserConfig::*field;
  static float Read(const BalanceSection& section, const char* leaf, LeafBounds range) {
    return section.Read<float>(leaf, range) * 0.01f;
  }
};
// A whole number kept in a float field.
struct Whole {
  float UserConfig::*field;
  static float Read(const BalanceSection& section, const char* leaf, LeafBounds range) {
    return static_cast<float>(section.Read<int>(leaf, range));
  }
};
struct Integer {
  int UserConfig::*field;
  static int Read(const BalanceSection& section, const char* leaf, LeafBounds range) {
    return section.Read<int>(leaf, range);
  }
};
// A step every that many levels or stages. Read as an integer; the fewer levels between steps, the steeper the curve,
// so the loosest modulus is the least of its range.
struct Modulus : Integer {};

// A row of a resource's table: where a number is, what it fills and what it may be.
struct Leaf {
  void ReadInto(UserConfig& config, const BalanceSection& from) const {
    std::visit([&](auto kindOfLeaf) { config.*kindOfLeaf.field = kindOfLeaf.Read(from, name, range); }, kind);
  }

  std::string_view section;
  const char* name;
  std::variant<Decimal, Percent, Whole, Integer, Modulus> kind;
  LeafBounds range;
};

}  // namespace brakkon
