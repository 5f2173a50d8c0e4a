#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/nrbf/format.h"
#include "platform/storage/bytes.h"

namespace brakkon::nrbf {

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Null {};
// A primitive of a kind that no saved record uses.
struct Skipped {};
struct Reference {
  int id = 0;
};
using Value = std::variant<Null, Skipped, Reference, int, bool, float>;

struct ClassLayout {
  struct Member {
    std::string name;
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;
  };

  std::string name;
  std::vector<Member> members;
};

// A class instance or a primitive array. Of texts and other arrays only their existence is kept.
struct Node {
  // Null when the instance has no such member.
  Value Member(std::string_view name) const;

  std::shared_ptr<const ClassLayout> layout;  // Of a class instance.
  bool isPrimitiveArray = false;
  std::vector<Value> values;  // The members or the elements.
};

// The content of a stream as plain values. The root and every reference are among the nodes.
struct Graph {
  const Node& Root() const { return nodes.at(rootId); }

  int rootId = 0;
  std::map<int, Node> nodes;
};

// Safe on any input: time and memory grow in step with the stream's length, and a fault is a FormatError.
Graph Read(const Bytes& bytes);

}  // namespace brakkon::nrbf
