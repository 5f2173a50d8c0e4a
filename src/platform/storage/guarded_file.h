#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/storage/files.h"

namespace brakkon {

class SaveFailures;

// A file of the player's progress. Every save keeps the previous good content as a backup, and a damaged file is
// moved out of the way under another name, never overwritten. A name that leads through a link to something that is not
// a file, such as a folder or a device, is left as it is: it counts as missing, and every save fails until it is
// mended. So does a name that leads to the same file as another of the game's files (the names that the same `Files`
// keeps apart, all of the game's files from the start), except that such a file is still read.
class GuardedFile {
 public:
  // Far more than any progress ever holds: a larger file is damage, and is set aside without being read.
  static constexpr std::size_t kMaxSize = 4 << 20;

  // `isSound` tells content that can be used from damage. Each save's outcome is noted in `failures`, if given.
  GuardedFile(Files& files, std::string name, const std::function<bool(const std::string&)>& isSound,
              SaveFailures* failures = nullptr);

  // The newest sound content: the file's, else the backup's.
  const std::optional<std::string>& Content() const { return content_; }
  std::optional<std::string> ReadBackup() const;
  // True when damage was set aside at opening, so that the content is the backup's, or none.
  bool WasDamaged() const { return wasDamaged_; }

  // A failed save leaves the file as it was; the caller still holds the content, and its next save tries again.
  bool Save(const std::string& content);
  // For a save that failed before it reached this file.
  void NoteFailure(WriteError error);
  // The content reads, but holds something that the game could not use: the next save leaves the backup as it is,
  // rather than putting this content there in its place.
  void MarkContentUnfit() { isContentUnfit_ = true; }

 private:
  WriteError WriteFileAndBackup(const std::string& content);
  bool IsDamaged(const std::string& fileName) const;
  // Whether the name leads to the same file as another of the game's files.
  bool IsShared(const std::string& fileName) const;
  WriteError SetDamageAside();
  WriteError MoveAside(const std::string& fileName);

  Files& files_;
  SaveFailures* failures_;
  std::string name_;
  std::string backupName_;
  std::optional<std::string> content_;
  bool isOnDisk_ = false;
  bool isOurs_ = false;  // The file has been read or written here, and so may be replaced.
  bool wasDamaged_ = false;
  bool fileIsDamaged_ = false;
  bool backupIsDamaged_ = false;
  bool isContentUnfit_ = false;
  int setAsideCount_ = 0;
};

}  // namespace brakkon
