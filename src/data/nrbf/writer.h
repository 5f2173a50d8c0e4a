#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/storage/bytes.h"

namespace brakkon::nrbf {

struct Field;

// An object to be written, with the objects and arrays that it alone refers to.
struct Instance {
  std::string className;
  bool isSystemClass = false;  // Otherwise it belongs to the stream's library.
  std::vector<Field> fields;
};

struct Field {
  using Content = std::variant<int, bool, float, std::vector<int>, std::vector<bool>, Instance>;

  std::string name;
  Content content;
};

Bytes Write(const Instance& root, std::string_view libraryName);

}  // namespace brakkon::nrbf
