/*
 * Turns a tree of Instance values into one byte stream of records. The root's record goes out
 * first; a field that is an array or an instance leaves only a reference with a fresh id there,
 * and its content joins a queue. Write then works through that queue, which nested instances can
 * lengthen as it runs, so records come out level by level. The queue holds pointers into the
 * caller's tree, which must stay unchanged until Write returns.
 */
#include "data/nrbf/writer.h"

#include <bit>
#include <type_traits>
#include <utility>

#include "data/nrbf/format.h"

namespace brakkon::nrbf {
namespace {

constexpr int kRootId = 1;
constexpr int kLibraryId = 2;
// Slot i of the queue gets id 3 + i, as the root and the library hold 1 and 2.
constexpr int kFirstReferredId = 3;
constexpr int kNoHeaders = -1;

template <typename T>
concept Primitive = std::is_arithmetic_v<T>;

// Any other arithmetic type falls through to Int32, so a new number type in Field::Content needs a
// branch here.
template <Primitive T>
constexpr PrimitiveType kPrimitiveType = std::is_same_v<T, bool>    ? PrimitiveType::Boolean
                                         : std::is_same_v<T, float> ? PrimitiveType::Single
                                                                    : PrimitiveType::Int32;

BinaryType TypeOf(Primitive auto) { return BinaryType::Primitive; }
template <typename T>
BinaryType TypeOf(const std::vector<T>&) {
  return BinaryType::PrimitiveArray;
}
BinaryType TypeOf(const Instance& instance) {
  return instance.isSystemClass ? BinaryType::SystemClass : BinaryType::Class;
}

// A field that is not a primitive is written as a reference, and its content later as a record of its own.
class Writer {
 public:
  Bytes Write(const Instance& root, std::string_view libraryName) {
    Put(RecordType::SerializedStreamHeader);
    for (int number : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) Put(number);
    Put(RecordType::BinaryLibrary);
    Put(kLibraryId);
    Put(libraryName);
    PutRecord(kRootId, root);
    // The size is read anew on each pass, since PutRecord may append to the queue; iterators would
    // not survive its growth.
    for (int i = 0; i < std::ssize(referred_); ++i) {
      std::visit([&](const auto& content) { PutRecord(kFirstReferredId + i, content); }, *referred_[i]);
    }
    Put(RecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  template <typename Tag>
  requires std::is_enum_v<Tag>
  void Put(Tag tag) { out_.push_back(static_cast<std::uint8_t>(tag)); }
  void Put(bool flag) { out_.push_back(flag); }
  void Put(float number) { Put(std::bit_cast<int>(number)); }
  // Lowest byte first, whatever the machine's own order: 258 gives 02 01 00 00.
  void Put(int number) {
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<std::uint8_t>(number >> shift));
  }
  // The length in bytes goes first, seven bits at a time from the lowest, with the top bit set
  // while more follow: 300 gives AC 02.
  void Put(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7) out_.push_back(static_cast<std::uint8_t>(length | 0x80));
    out_.push_back(static_cast<std::uint8_t>(length));
    out_.insert(out_.end(), text.begin(), text.end());
  }

  template <Primitive T>
  void PutTypeDetails(T) {
    Put(kPrimitiveType<T>);
  }
  template <typename T>
  void PutTypeDetails(const std::vector<T>&) {
    Put(kPrimitiveType<T>);
  }
  void PutTypeDetails(const Instance& instance) {
    Put(instance.className);
    if (!instance.isSystemClass) Put(kLibraryId);
  }

  void PutValue(const Field& field) {
    std::visit(
        [&]<typename T>(const T& content) {
          if constexpr (Primitive<T>) {
            Put(content);
          } else {
            Put(RecordType::MemberReference);
            // The id is taken before the push, while the queue's size still equals the new slot:
            // with two entries waiting, the third gets id 5.
            Put(kFirstReferredId + static_cast<int>(referred_.size()));
            referred_.push_back(&field.content);
          }
        },
        field.content);
  }

  // Primitives are never referred to; this completes the visit.
  void PutRecord(int, Primitive auto) {}

  template <typename T>
  void PutRecord(int id, const std::vector<T>& elements) {
    Put(RecordType::ArraySinglePrimitive);
    Put(id);
    Put(static_cast<int>(elements.size()));
    Put(kPrimitiveType<T>);
    // Copying into T turns the proxy elements of a std::vector<bool> into plain bools, which picks
    // the one-byte Put.
    for (T element : elements) Put(element);
  }

  void PutRecord(int id, const Instance& instance) {
    const auto& fields = instance.fields;
    Put(instance.isSystemClass ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    Put(id);
    Put(instance.className);
    Put(static_cast<int>(fields.size()));
    for (const Field& field : fields) Put(field.name);
    // All type tags come before all type details, and both before the first value; merging these
    // loops would interleave them and change the format.
    for (const Field& field : fields) std::visit([&](const auto& content) { Put(TypeOf(content)); }, field.content);
    for (const Field& field : fields) std::visit([&](const auto& content) { PutTypeDetails(content); }, field.content);
    if (!instance.isSystemClass) Put(kLibraryId);
    for (const Field& field : fields) PutValue(field);
  }

  Bytes out_;
  std::vector<const Field::Content*> referred_;
};

}  // namespace

Bytes Write(const Instance& root, std::string_view libraryName) { return Writer().Write(root, libraryName); }

}  // namespace brakkon::nrbf
