#include "data/user_data.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "data/constants.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/online/game_services.h"
#include "platform/storage/base64.h"
#include "platform/storage/preferences.h"

namespace brakkon {
namespace {

constexpr char kRecordKey[] = "GameData";

// Ties the record's life to the running game's.
struct RecordHolder : System {
  ~RecordHolder() override { UserData::Instance = nullptr; }

  UserData record;
  bool isNoticeDue = false;
};

std::optional<UserData> TryDecode(const std::optional<std::string>& text, std::string_view description) {
  try {
    if (!text) throw std::runtime_error("it is not a text");
    const std::optional<Bytes> bytes = DecodeBase64(*text);
    if (!bytes) throw std::runtime_error("it is not Base64");
    return UserData::ByteArrayToObject(*bytes);
  } catch (const std::runtime_error& error) {
    Log("{} cannot be read: {}", description, error.what());
    return std::nullopt;
  }
}

// Keeps the unreadable record aside and gives the best one that is left.
UserData Recover(Preferences& preferences) {
  preferences.KeepAside(kRecordKey);
  if (const auto text = preferences.GetBackupString(kRecordKey)) {
    if (const auto backup = TryDecode(*text, "The backup's record")) {
      Log("The unreadable record is kept aside; the game goes on from the backup");
      return *backup;
    }
  }
  Log("The unreadable record is kept aside; the game starts from the beginning");
  UserData fresh;
  fresh.InitializeData();
  return fresh;
}

void Adopt(const UserData& record) {
  *UserData::Instance = record;
  UserData::Instance->Repair();
  UserData::SaveData();
}

}  // namespace

void UserData::LoadData() {
  Preferences& preferences = *Outside().preferences;
  auto& holder = Engine::Get<RecordHolder>();
  Instance = &holder.record;
  holder.isNoticeDue = preferences.WasDamaged();

  if (!preferences.HasKey(kRecordKey)) {
    Instance->InitializeData();
    return;
  }
  Log("Data Exist");
  // A key that is there but holds no record, be it a number or nothing at all, is damage and not a first launch.
  const std::optional<UserData> stored = TryDecode(preferences.FindString(kRecordKey), "The saved record");
  if (!stored) holder.isNoticeDue = true;
  Adopt(stored ? *stored : Recover(preferences));
}

void UserData::SaveData() {
  Outside().preferences->SetString(kRecordKey, EncodeBase64(ObjectToByteArray(*Instance)));
  Outside().preferences->Flush();
  // What the game services could not store at their last change waits for the next save of the record.
  if (GameServices* services = Outside().gameServices) services->Flush();
}

void UserData::OverwriteData(const Bytes& bytes) { Adopt(ByteArrayToObject(bytes)); }

bool UserData::TakeUnreadableSaveNotice() { return std::exchange(Engine::Get<RecordHolder>().isNoticeDue, false); }

void UserData::InitializeData() {
  *this = {.currentStage = 1, .firstSubTankIndex = kNoSubTank, .secondSubTankIndex = kNoSubTank};
  upgradeLevel.fill(1);
  isTankUnlocked[TankType::Destroyer] = true;
}

void UserData::AddGems(int amount) {
  gem = static_cast<int>(std::min<int64_t>(int64_t{gem} + amount, std::numeric_limits<int>::max()));
}

int UserData::GetCurrentCycleAdViewCount() const {
  return adViewCount - adCycleIndex * Constants::requiredAdViewForReward.back();
}

}  // namespace brakkon
