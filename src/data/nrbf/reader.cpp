/*
 * Reads a serialized stream into a graph of nodes keyed by object id. Cursor takes bytes off the
 * front and checks that enough remain; Parser dispatches on record tags and recurses into objects
 * that nest in place. Booleans, 32-bit integers, singles and references are kept, while other
 * primitives become Skipped and strings and non-primitive arrays leave an empty node. Everything
 * must be consumed in stream order, even what is dropped, or the next tag would be read from the
 * wrong place. Faults found on the way are thrown as FormatError.
 */
#include "data/nrbf/reader.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>
#include <utility>

namespace brakkon::nrbf {
namespace {

// Only value types nest in place, so real streams stay far below this.
constexpr int kMaxDepth = 128;
constexpr int kMaxRank = 32;

void Require(bool condition, const char* fault) {
  if (!condition) throw FormatError(fault);
}

class Cursor {
 public:
  explicit Cursor(const Bytes& bytes) : rest_(bytes) {}

  // Gives the next bytes and moves past them. The view points into the caller's buffer, so that
  // has to outlive the cursor.
  std::span<const std::uint8_t> Take(std::size_t count) {
    Require(count <= rest_.size(), "the stream ends too early");
    return std::exchange(rest_, rest_.subspan(count)).first(count);
  }

  template <typename Tag = std::uint8_t>
  Tag Byte() {
    return static_cast<Tag>(Take(1)[0]);
  }

  int Int32() {
    std::uint32_t bits = 0;
    // Lowest byte first: 2C 01 00 00 gives 0x2C + 0x100 = 300.
    for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{Byte()} << shift;
    return static_cast<int>(bits);
  }

  int Count() {
    const int count = Int32();
    Require(count >= 0, "a length is negative");
    return count;
  }

  // The length comes first, seven bits to a byte.
  std::string Text() {
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
      // Allows five bytes, at shifts 0 to 28. The bytes AC 02 give 44 + (2 << 7) = 300; the clear
      // top bit of 02 ends the length.
      Require(shift < 32, "a text's length is too long");
      const std::uint8_t byte = Byte();
      length |= std::size_t{byte & 0x7fu} << shift;
      if (byte < 0x80) break;
    }
    const auto bytes = Take(length);
    return {bytes.begin(), bytes.end()};
  }

  // Skips a UTF-8 character and gives the number of UTF-16 units that it stands for.
  int SkipCharacter() {
    // The leading one bits of the first byte tell the length: none means one byte, 110xxxxx two,
    // 11110xxx four. A four-byte character takes two UTF-16 units.
    const int length = std::max(1, std::countl_one(Byte()));
    Require(length <= 4, "a character is malformed");
    Take(length - 1);
    return length == 4 ? 2 : 1;
  }

 private:
  std::span<const std::uint8_t> rest_;
};

// Nothing is reserved from a count in the stream: every value that is stored has used up at least a byte of it.
class Parser {
 public:
  explicit Parser(const Bytes& bytes) : in_(bytes) {}

  Graph Parse() {
    ReadHeader();
    for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) ReadObject(type, 0);
    // Checked only at the end, because a reference may come before the object that it names. The
    // root's id is among them, so the root must exist too.
    for (int id : references_) Require(graph_.nodes.contains(id), "a reference leads nowhere");
    return std::move(graph_);
  }

 private:
  void ReadHeader() {
    Require(in_.Byte<RecordType>() == RecordType::SerializedStreamHeader, "the header is missing");
    graph_.rootId = in_.Int32();
    references_.push_back(graph_.rootId);
    in_.Int32();  // The id of the remoting headers.
    Require(in_.Int32() == kMajorVersion && in_.Int32() == kMinorVersion, "the format version is unknown");
  }

  // A library may be declared ahead of any record. Its name does not matter.
  RecordType NextRecord() {
    for (;;) {
      const auto type = in_.Byte<RecordType>();
      if (type != RecordType::BinaryLibrary) return type;
      in_.Int32();
      in_.Text();
    }
  }

  Value ReadValue(RecordType type, int depth) {
    switch (type) {
      case RecordType::ObjectNull:
        return Null{};
      case RecordType::MemberPrimitiveTyped:
        return ReadPrimitive(in_.Byte<PrimitiveType>());
      case RecordType::MemberReference:
        // Only noted here; Parse checks the target once every object is known.
        return Reference{references_.emplace_back(in_.Int32())};
      default:
        return ReadObject(type, depth + 1);
    }
  }

  Reference ReadObject(RecordType type, int depth) {
    Require(depth <= kMaxDepth, "objects nest too deeply");
    const int id = in_.Int32();
    // The node is entered before its members are read, and nested objects join the same map
    // meanwhile, so the map has to keep references to its entries valid.
    const auto [entry, isNew] = graph_.nodes.try_emplace(id);
    Require(isNew, "two objects share an id");
    Node& node = entry->second;
    switch (type) {
      case RecordType::ClassWithId:
        // The number names an earlier object of the same class, whose layout is then shared and
        // not repeated in the stream.
        node.layout = LayoutOf(in_.Int32());
        ReadMembers(node, depth);
        break;
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        node.layout = ReadLayout();
        if (type == RecordType::ClassWithMembersAndTypes) in_.Int32();  // Its library.
        ReadMembers(node, depth);
        break;
      case RecordType::BinaryObjectString:
        // The text is dropped, but its empty node remains so that references to the string still
        // resolve.
        in_.Text();
        break;
      case RecordType::ArraySinglePrimitive: {
        const int count = in_.Count();
        ReadPrimitiveElements(node, in_.Byte<PrimitiveType>(), count);
        break;
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        SkipElements(in_.Count(), depth);
        break;
      case RecordType::BinaryArray:
        ReadGeneralArray(node, depth);
        break;
      default:
        throw FormatError("a record is of an unexpected kind");
    }
    return {id};
  }

  std::shared_ptr<const ClassLayout> LayoutOf(int id) const {
    const auto entry = graph_.nodes.find(id);
    Require(entry != graph_.nodes.end() && entry->second.layout, "an object's class was never described");
    return entry->second.layout;
  }

  std::shared_ptr<const ClassLayout> ReadLayout() {
    auto layout = std::make_shared<ClassLayout>();
    layout->name = in_.Text();
    // The stream holds all the names, then all the type tags, then the details of each type, so
    // three passes are needed.
    for (int left = in_.Count(); left > 0; --left) layout->members.push_back({.name = in_.Text()});
    for (auto& member : layout->members) member.type = in_.Byte<BinaryType>();
    for (auto& member : layout->members) ReadTypeDetails(member);
    return layout;
  }

  void ReadTypeDetails(ClassLayout::Member& member) {
    Require(member.type <= BinaryType::PrimitiveArray, "a type is of an unknown kind");
    if (member.type == BinaryType::Primitive || member.type == BinaryType::PrimitiveArray) {
      member.primitive = in_.Byte<PrimitiveType>();
    }
    if (member.type == BinaryType::SystemClass || member.type == BinaryType::Class) in_.Text();
    if (member.type == BinaryType::Class) in_.Int32();  // Its library.
  }

  void ReadMembers(Node& node, int depth) {
    for (const auto& member : node.layout->members) {
      const bool isPrimitive = member.type == BinaryType::Primitive;
      // A primitive member is stored bare, its type known from the layout. Any other begins with a
      // record tag of its own.
      node.values.push_back(isPrimitive ? ReadPrimitive(member.primitive) : ReadValue(NextRecord(), depth));
    }
  }

  void ReadGeneralArray(Node& node, int depth) {
    const auto shape = in_.Byte<ArrayShape>();
    const int rank = in_.Count();
    Require(shape <= ArrayShape::RectangularOffset && rank >= 1 && rank <= kMaxRank, "an array's shape is unknown");
    std::int64_t count = 1;
    for (int i = 0; i < rank; ++i) {
      // Both factors fit in 31 bits, so the product cannot overflow 64 bits before the check.
      // Dimensions of 65536 by 65536 are refused, and a zero dimension makes an empty array.
      count *= in_.Count();
      Require(count <= std::numeric_limits<int>::max(), "an array is too long");
    }
    // One for each dimension, so a rank of 2 skips 8 bytes.
    if (shape >= ArrayShape::SingleOffset) in_.Take(rank * sizeof(std::int32_t));  // The lower bounds.

    ClassLayout::Member element{.name = {}, .type = in_.Byte<BinaryType>()};
    ReadTypeDetails(element);
    if (element.type == BinaryType::Primitive) {
      ReadPrimitiveElements(node, element.primitive, static_cast<int>(count));
    } else {
      SkipElements(static_cast<int>(count), depth);
    }
  }

  void ReadPrimitiveElements(Node& node, PrimitiveType type, int count) {
    node.isPrimitiveArray = true;
    while (count > 0) {
      if (type == PrimitiveType::Char) {
        // The length counts UTF-16 units, so a four-byte character uses up two of them and the
        // node may hold fewer values than the length says.
        count -= in_.SkipCharacter();
        node.values.push_back(Skipped{});
      } else {
        --count;
        node.values.push_back(ReadPrimitive(type));
      }
    }
  }

  // Drops the elements themselves, but objects nested in them still enter the graph, where
  // references can find them.
  void SkipElements(int count, int depth) {
    while (count > 0) {
      const RecordType type = NextRecord();
      // One record may stand for a run of nulls: a length of 5 can be two objects and a run of 3.
      int run = 1;
      if (type == RecordType::ObjectNullMultiple256) {
        run = in_.Byte();
      } else if (type == RecordType::ObjectNullMultiple) {
        run = in_.Count();
      } else {
        ReadValue(type, depth);
      }
      Require(run <= count, "an array holds more than its length");
      count -= run;
    }
  }

  Value ReadPrimitive(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
      case Boolean:
        return in_.Byte() != 0;
      case Int32:
        return in_.Int32();
      case Single:
        // The four bytes are the float's bit pattern, not a number to convert.
        return std::bit_cast<float>(in_.Int32());
      case Char:
        in_.SkipCharacter();
        return Skipped{};
      case Decimal:
        // Stored as text with its length in front, so it has no fixed size to skip.
        in_.Text();
        return Skipped{};
      case Byte:
      case SByte:
        return Skip(1);
      case Int16:
      case UInt16:
        return Skip(2);
      case UInt32:
        return Skip(4);
      case Double:
      case Int64:
      case UInt64:
      case TimeSpan:
      case DateTime:
        return Skip(8);
    }
    throw FormatError("a primitive is of an unknown kind");
  }

  Skipped Skip(std::size_t size) {
    in_.Take(size);
    return {};
  }

  Cursor in_;
  Graph graph_;
  std::vector<int> references_;
};

}  // namespace

Value Node::Member(std::string_view name) const {
  // Values stand in the order of the layout's members. A node without a layout, such as an array,
  // gives Null, as does an unknown name, so the caller cannot tell these from a stored null.
  for (std::size_t i = 0; layout && i < values.size(); ++i) {
    if (layout->members[i].name == name) return values[i];
  }
  return Null{};
}

Graph Read(const Bytes& bytes) { return Parser(bytes).Parse(); }

}  // namespace brakkon::nrbf
