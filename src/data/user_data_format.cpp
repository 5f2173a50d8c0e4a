/*
 * Turns the player's record into the bytes that are stored, and back again. Both directions walk
 * the same member list in ForEachMember: writing has ToContent turn each member into stream
 * content and hands the finished root to nrbf::Write, while reading parses the bytes into a graph
 * and lets a FieldReader fill each member by name. Reading ends by converting the gold of early
 * records. Values are checked for type here but not for range, which is left to UserData::Repair.
 */
#include <algorithm>
#include <type_traits>

#include "data/nrbf/reader.h"
#include "data/nrbf/writer.h"
#include "data/user_data.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/platform.h"
#include "platform/storage/settings.h"

namespace brakkon {
namespace {

// Both class names are written into the stream and compared again on reading, so a changed text
// would turn stored records away.
constexpr char kRecordClass[] = "UserData";
constexpr char kGoldClass[] = "UnlimitInt";
// An early record's gold turned negative when it overflowed.
constexpr float kOverflowedGold = 2147483648.0f;

// The stored members. Their names and order are part of the format.
void ForEachMember(auto& record, auto visit) {
  visit("gold", record.gold);
  visit("unlimitGold", record.unlimitGold);
  visit("gem", record.gem);
  visit("gear", record.gear);
  visit("currentStage", record.currentStage);
  visit("upgradeLevel", record.upgradeLevel);
  visit("isTankUnlocked", record.isTankUnlocked);
  visit("selectedTankIndex", record.selectedTankIndex);
  visit("firstSubTankIndex", record.firstSubTankIndex);
  visit("secondSubTankIndex", record.secondSubTankIndex);
  visit("isFirstSlotUnlock", record.isFirstSlotUnlock);
  visit("isSecondSlotUnlock", record.isSecondSlotUnlock);
  visit("remainDoubleTime", record.remainDoubleTime);
  visit("remainTripleTime", record.remainTripleTime);
  visit("adViewCount", record.adViewCount);
  visit("adCycleIndex", record.adCycleIndex);
  visit("specialModeClearCount", record.specialModeClearCount);
  visit("stageRewardCycleIndex", record.stageRewardCycleIndex);
  visit("specialModeRewardCycleIndex", record.specialModeRewardCycleIndex);
  visit("isAdViewRewardGet", record.isAdViewRewardGet);
  visit("isStageRewardGet", record.isStageRewardGet);
  visit("isSpecialModeRewardGet", record.isSpecialModeRewardGet);
  visit("firstGameOverStageIndex", record.firstGameOverStageIndex);
  visit("talentLevelList", record.talentLevelList);
  visit("rouletteCount", record.rouletteCount);
}

template <typename T>
concept Primitive = std::is_arithmetic_v<T>;

using Content = nrbf::Field::Content;

Content ToContent(Primitive auto value) { return value; }

template <typename T, std::size_t Size>
Content ToContent(const std::array<T, Size>& elements) {
  return std::vector<T>(elements.begin(), elements.end());
}

Content ToContent(UnlimitInt gold) {
  return nrbf::Instance{.className = kGoldClass,
                        .fields = {{"number", gold.number}, {"shortScaleIndex", gold.shortScaleIndex}}};
}

// The talent levels are stored as a growable list.
Content ToContent(const PerTalent<int>& levels) {
  // Reading uses _size and _items and passes over _version.
  return nrbf::Instance{
      .className = Outside().settings->recordListTypeName,
      .isSystemClass = true,
      .fields = {
          {"_items", std::vector(levels.begin(), levels.end())}, {"_size", kTalentCount}, {"_version", kTalentCount}}};
}

// Fills fields from a stream's values. What the stream lacks stays as it is, and a value of another type is an error.
class FieldReader {
 public:
  // Keeps a reference to the graph, which must therefore outlive the reader. The member name
  // serves only the error message.
  FieldReader(const nrbf::Graph& graph, const char* member) : graph_(graph), member_(member) {}

  template <Primitive T>
  void Read(const nrbf::Value& value, T& field) const {
    if (const T* stored = As<T>(value)) field = *stored;
  }

  // Copies as many elements as the field, the limit and the stream all have. With a limit of 3, a
  // stream array of 4 fills three elements; the others keep what they held.
  template <typename T, std::size_t Size>
  void Read(const nrbf::Value& value, std::array<T, Size>& field, std::size_t limit = Size) const {
    const nrbf::Node* array = Follow(value);
    if (!array) return;
    Require(array->isPrimitiveArray);
    for (std::size_t i = 0; i < std::min({Size, limit, array->values.size()}); ++i) Read(array->values[i], field[i]);
  }

  void Read(const nrbf::Value& value, UnlimitInt& field) const {
    const nrbf::Node* gold = Follow(value);
    if (!gold) return;
    Require(gold->layout && gold->layout->name == kGoldClass);
    Read(gold->Member("number"), field.number);
    Read(gold->Member("shortScaleIndex"), field.shortScaleIndex);
  }

  void Read(const nrbf::Value& value, PerTalent<int>& field) const {
    const nrbf::Node* list = Follow(value);
    if (!list) {
      Log("Talent List is Null");
      return;
    }
    // Starts at -1 so that a list whose _size is null is refused. The test must come before the
    // size is used as a limit, because a negative int would turn into a huge std::size_t.
    int size = -1;
    Read(list->Member("_size"), size);
    Require(size >= 0);
    // The third argument picks the array overload; with two, this method would be chosen again and
    // look for a list inside the array.
    Read(list->Member("_items"), field, size);
  }

 private:
  template <typename T>
  const T* As(const nrbf::Value& value) const {
    // Null passes and comes back as nullptr, which the callers take as nothing to read. Otherwise
    // the type must match exactly: a stored int does not fill a float field but throws.
    Require(std::holds_alternative<T>(value) || std::holds_alternative<nrbf::Null>(value));
    return std::get_if<T>(&value);
  }

  const nrbf::Node* Follow(const nrbf::Value& value) const {
    const auto* reference = As<nrbf::Reference>(value);
    return reference ? &graph_.nodes.at(reference->id) : nullptr;
  }

  void Require(bool isRightType) const {
    if (!isRightType) throw nrbf::FormatError(fmt::format("the member {} is of the wrong type", member_));
  }

  const nrbf::Graph& graph_;
  const char* member_;
};

}  // namespace

Bytes UserData::ObjectToByteArray(const UserData& record) {
  nrbf::Instance root{.className = kRecordClass};
  ForEachMember(record, [&](const char* name, const auto& field) { root.fields.push_back({name, ToContent(field)}); });
  return nrbf::Write(root, Outside().settings->recordLibraryName);
}

UserData UserData::ByteArrayToObject(const Bytes& bytes) {
  const nrbf::Graph graph = nrbf::Read(bytes);
  const nrbf::Node& root = graph.Root();
  if (!root.layout || root.layout->name != kRecordClass) throw nrbf::FormatError("the stream holds another class");

  // Members that the stream lacks keep the struct's defaults, not the values of InitializeData:
  // currentStage stays 0 here until Repair raises it to 1.
  UserData record;
  ForEachMember(record,
                [&](const char* name, auto& field) { FieldReader(graph, name).Read(root.Member(name), field); });
  // Null marks an early record, whose balance still sits in gold. A gold of 1500 is carried over
  // as 1500, and one of -5 counts as 2147483648. Gold is then cleared so that the amount is not
  // held twice.
  if (std::holds_alternative<nrbf::Null>(root.Member("unlimitGold"))) {
    record.unlimitGold = UnlimitInt(record.gold < 0 ? kOverflowedGold : static_cast<float>(record.gold));
    record.gold = 0;
  }
  return record;
}

}  // namespace brakkon
