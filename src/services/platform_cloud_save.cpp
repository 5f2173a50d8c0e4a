/*
 * Sends each probe, save and load to one of two stores: base64 text under a key on an iPhone, or a
 * saved game of the game services elsewhere. A saved game is opened first, and the commit or read
 * continues in that answer's callback. Saves and loads that the player asks for pass through
 * SignInThen and, on the saved-game route, leave their callbacks in members for the later steps;
 * SaveSilently carries its own data in lambda captures. Probes and successful writes update
 * lastSaveTime and the two flags, which a load leaves alone.
 */
#include "services/platform_cloud_save.h"

#include <chrono>

#include "data/constants.h"
#include "data/utility.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/online/device.h"
#include "platform/storage/base64.h"
#include "services/icloud_key_value_storage_plugin.h"
#include "services/persistent_service.h"

namespace brakkon {
namespace {

bool UsesKeyValues() { return Outside().device->Kind() == PlatformKind::IPhone; }

std::string SaveTimeKey(const std::string& key) { return key + "_saveTime"; }

// The saved game has one fixed name, so the fileName that callers pass matters only as the key on
// the key-value route.
void OpenSnapshot(GameServices::MetadataAnswer answer) {
  Outside().gameServices->OpenSavedGame(Constants::iCloudSaveDataKey, std::move(answer));
}

// A conflict keeps the longest played time, so counting it from a fixed date makes the later write win.
std::chrono::milliseconds PlayedTime() {
  using namespace std::chrono;
  // One day after the fixed date gives 86,400,000. The floor is needed because a finer clock does
  // not convert to milliseconds implicitly.
  return floor<milliseconds>(Outside().clock->Now() - sys_days(2000y / January / 1));
}

DateTime LastModified(const SavedGameMetadata& metadata) {
  return DateTime::FromUnixTime(std::chrono::duration<double>(metadata.lastModified.time_since_epoch()).count());
}

Bytes ReadKeyValues(const std::string& key) {
  const std::string text = iCloudKeyValueStoragePlugin::LoadData(key);
  Log("Loaded Data Str : {}", text);
  // Text that is not base64 becomes empty bytes, which FinishLoad reports as a failed load.
  return DecodeBase64(text).value_or(Bytes());
}

}  // namespace

PlatformCloudSave& PlatformCloudSave::Instance() { return PersistentService<PlatformCloudSave>("PlatformCloudSave"); }

void PlatformCloudSave::GetIsGameData(const std::string& fileName, Action loadSuccess, Action loadFailed) {
  if (UsesKeyValues()) {
    Call(ProbeKeyValues(fileName) ? loadSuccess : loadFailed);
  } else {
    ProbeSavedGame(std::move(loadSuccess), std::move(loadFailed));
  }
}

void PlatformCloudSave::SaveToCloud(const std::string& fileName, Bytes byteArr, bool autoLogin, Action onSaveSuccess,
                                    Action onSaveFailed) {
  // Captures copies, because the sign-in may answer after this call has returned and its reference
  // parameters are gone.
  const auto write = [=, this] {
    if (UsesKeyValues()) {
      WriteKeyValues(fileName, byteArr);
      Call(onSaveSuccess);
      return;
    }
    // Set only once sign-in has let the save through, so a refused request does not disturb the
    // callbacks of an earlier one.
    OnSaveFailed = onSaveFailed;
    OnSaveSuccess = onSaveSuccess;
    saveDataArr = byteArr;
    OpenSnapshot(std::bind_front(&PlatformCloudSave::CommitSavedGame, this));
  };
  SignInThen(autoLogin, write, onSaveFailed);
}

void PlatformCloudSave::SaveSilently(const std::string& fileName, Bytes byteArr,
                                     std::function<bool(const Bytes&)> mayReplace) {
  if (!Outside().gameServices->IsSignedIn()) return;
  if (UsesKeyValues()) {
    // The probe runs first, so with no entry there is nothing to lose and mayReplace is not asked.
    if (!ProbeKeyValues(fileName) || mayReplace(ReadKeyValues(fileName))) WriteKeyValues(fileName, byteArr);
    return;
  }
  OpenSnapshot([=, this](SavedGameStatus openStatus, const SavedGameMetadata& opened) {
    if (openStatus != SavedGameStatus::Success) return;
    // A snapshot never written to holds nothing to compare, so it is filled without a read.
    if (!opened.wasWritten) return Commit(opened, byteArr);
    Outside().gameServices->ReadSavedGame(opened, [=, this](SavedGameStatus status, const Bytes& snapshot) {
      if (status == SavedGameStatus::Success && mayReplace(snapshot)) Commit(opened, byteArr);
    });
  });
}

void PlatformCloudSave::LoadFromCloud(const std::string& fileName, bool autoLogin, LoadAction onLoadSuccess,
                                      Action onLoadFailed) {
  const auto read = [=, this] {
    OnLoadFailed = onLoadFailed;
    OnLoadSuccess = onLoadSuccess;
    if (UsesKeyValues()) {
      FinishLoad(ReadKeyValues(fileName));
    } else {
      OpenSnapshot(std::bind_front(&PlatformCloudSave::ReadSavedGame, this));
    }
  };
  SignInThen(autoLogin, read, onLoadFailed);
}

// With autoLogin, a phone that is not signed in signs in first, and any other device goes ahead as
// it is. Without autoLogin, only a player already signed in proceeds; otherwise onFailed runs and
// no sign-in is tried.
void PlatformCloudSave::SignInThen(bool autoLogin, Action proceed, Action onFailed) {
  GameServices& services = *Outside().gameServices;
  if (autoLogin && Outside().device->IsPhone() && !services.IsSignedIn()) {
    services.SignIn([proceed, onFailed](bool success) { Call(success ? proceed : onFailed); });
  } else {
    Call(autoLogin || services.IsSignedIn() ? proceed : onFailed);
  }
}

void PlatformCloudSave::NoteSnapshot(DateTime saveTime) {
  lastSaveTime = saveTime;
  isExistSaveData = true;
  isKnownEmpty = false;
}

// lastSaveTime keeps its earlier value here, so it describes a snapshot only while isExistSaveData
// is true.
void PlatformCloudSave::NoteNoSnapshot(bool isCertain) {
  isExistSaveData = false;
  isKnownEmpty = isCertain;
}

void PlatformCloudSave::FinishLoad(const Bytes& bytes) {
  // Empty bytes stand for every kind of failure: a read that failed, text that did not decode, or
  // a snapshot with nothing in it.
  if (bytes.empty()) {
    Call(OnLoadFailed);
  } else {
    Call(OnLoadSuccess, bytes);
  }
}

void PlatformCloudSave::ProbeSavedGame(Action loadSuccess, Action loadFailed) {
  OpenSnapshot([=, this](SavedGameStatus status, const SavedGameMetadata& opened) {
    Log("GetIsGameData Status : {}", ToString(status));
    if (status != SavedGameStatus::Success || !opened.wasWritten) {
      // An open that succeeds on an unwritten snapshot proves that there is none; a failed open
      // proves nothing, so isKnownEmpty stays false.
      NoteNoSnapshot(/*isCertain=*/status == SavedGameStatus::Success);
      Call(loadFailed);
      return;
    }
    NoteSnapshot(LastModified(opened));
    Call(loadSuccess);
    Log("{}", Utility::DateTimeToString(lastSaveTime));
  });
}

void PlatformCloudSave::CommitSavedGame(SavedGameStatus openStatus, const SavedGameMetadata& opened) {
  if (openStatus != SavedGameStatus::Success) {
    Log("This file not opened");
    Call(OnSaveFailed);
    return;
  }
  Commit(
      opened, saveDataArr, [this] { Call(OnSaveSuccess); }, [this] { Call(OnSaveFailed); });
}

// The callbacks are parameters because SaveSilently shares this step and passes none, which keeps
// the player's stored ones from running.
void PlatformCloudSave::Commit(const SavedGameMetadata& opened, const Bytes& bytes, Action onSuccess, Action onFailed) {
  const auto finish = [=, this](SavedGameStatus status, const SavedGameMetadata& committed) {
    if (status != SavedGameStatus::Success) {
      Log("Failed Data Saved");
      Call(onFailed);
      return;
    }
    Log("Success Data Saved");
    // Noted before onSuccess runs, so that the callback already sees the new time, taken from the
    // committed metadata rather than the opened one.
    NoteSnapshot(LastModified(committed));
    Call(onSuccess);
  };
  const std::string description = "Saved game at" + Utility::DateTimeToString(DateTime::Now());
  Outside().gameServices->CommitSavedGame(opened, PlayedTime(), description, bytes, finish);
  Log("Success File Opened");
}

void PlatformCloudSave::ReadSavedGame(SavedGameStatus openStatus, const SavedGameMetadata& opened) {
  if (openStatus != SavedGameStatus::Success) return Call(OnLoadFailed);
  Outside().gameServices->ReadSavedGame(opened, [this](SavedGameStatus status, const Bytes& bytes) {
    Log("{}", ToString(status));
    FinishLoad(status == SavedGameStatus::Success ? bytes : Bytes());
  });
  Log("LoadGameData");
  Log("Success File Open");
}

bool PlatformCloudSave::ProbeKeyValues(const std::string& key) {
  const std::string text = iCloudKeyValueStoragePlugin::LoadData(key);
  Log("Loaded Data : {}", text);
  if (text.empty()) {
    Log("Last Saved Time : No Data");
    NoteNoSnapshot(/*isCertain=*/true);
    return false;
  }
  // The data entry alone decides whether a snapshot exists; its companion, such as "slot_saveTime"
  // for the key "slot", gives only the time.
  NoteSnapshot(Utility::StringToDateTime(iCloudKeyValueStoragePlugin::LoadData(SaveTimeKey(key))));
  Log("Last Saved Time : {}", Utility::DateTimeToString(lastSaveTime));
  return true;
}

void PlatformCloudSave::WriteKeyValues(const std::string& key, const Bytes& bytes) {
  const DateTime now = DateTime::Now();
  iCloudKeyValueStoragePlugin::SaveData(key, EncodeBase64(bytes));
  // Must stay in a format that StringToDateTime reads back, since ProbeKeyValues parses this text.
  iCloudKeyValueStoragePlugin::SaveData(SaveTimeKey(key), Utility::DateTimeToString(now));
  NoteSnapshot(now);
}

}  // namespace brakkon
