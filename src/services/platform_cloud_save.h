#pragma once

#include <functional>
#include <string>

#include "data/date_time.h"
#include "platform/core/component.h"
#include "platform/online/game_services.h"
#include "platform/storage/bytes.h"

namespace brakkon {

// Copies the bytes of the player's record to and from one snapshot in the cloud: a saved game, or on an iPhone a
// pair of key-value entries. One save and one load run at a time; a second request replaces the first one's payload
// and callbacks. Any callback may be empty.
class PlatformCloudSave : public Component {
 public:
  using LoadAction = std::function<void(const Bytes&)>;

  static PlatformCloudSave& Instance();

  // Finds out whether there is a snapshot, without signing in. `loadFailed` also runs when there is none.
  void GetIsGameData(const std::string& fileName, Action loadSuccess = {}, Action loadFailed = {});
  void SaveToCloud(const std::string& fileName, Bytes byteArr, bool autoLogin, Action onSaveSuccess = {},
                   Action onSaveFailed = {});
  // A save that the player has not asked for. It never signs in, leaves the player's own requests alone, and replaces
  // a snapshot only when that could be read and `mayReplace` agrees.
  void SaveSilently(const std::string& fileName, Bytes byteArr, std::function<bool(const Bytes&)> mayReplace);
  void LoadFromCloud(const std::string& fileName, bool autoLogin, LoadAction onLoadSuccess, Action onLoadFailed = {});

  DateTime lastSaveTime;
  bool isExistSaveData = false;
  // The last probe showed that there is no snapshot. After a probe that failed, both flags are false.
  bool isKnownEmpty = false;

 private:
  void SignInThen(bool autoLogin, Action proceed, Action onFailed);
  void NoteSnapshot(DateTime saveTime);
  void NoteNoSnapshot(bool isCertain);
  void FinishLoad(const Bytes& bytes);

  void ProbeSavedGame(Action loadSuccess, Action loadFailed);
  void CommitSavedGame(SavedGameStatus openStatus, const SavedGameMetadata& opened);
  void Commit(const SavedGameMetadata& opened, const Bytes& bytes, Action onSuccess = {}, Action onFailed = {});
  void ReadSavedGame(SavedGameStatus openStatus, const SavedGameMetadata& opened);

  bool ProbeKeyValues(const std::string& key);
  void WriteKeyValues(const std::string& key, const Bytes& bytes);

  Bytes saveDataArr;
  Action OnSaveSuccess;
  Action OnSaveFailed;
  LoadAction OnLoadSuccess;
  Action OnLoadFailed;
};

}  // namespace brakkon
