#pragma once

#include <functional>
#include <optional>
#include <string>

namespace brakkon {

class Files;

// A file of the player's progress. Every save keeps the previous good content as a backup, and a damaged file is
// moved out of the way under another name, never overwritten.
class GuardedFile {
 public:
  // `isSound` tells content that can be used from damage.
  GuardedFile(Files& files, std::string name, const std::function<bool(const std::string&)>& isSound);

  // The newest sound content: the file's, else the backup's.
  const std::optional<std::string>& Content() const { return content_; }
  std::optional<std::string> ReadBackup() const;
  bool WasDamaged() const { return wasDamaged_; }

  bool Save(const std::string& content);

 private:
  bool SetDamageAside();

  Files& files_;
  std::string name_;
  std::string backupName_;
  std::optional<std::string> content_;
  bool isOnDisk_ = false;
  bool isOurs_ = false;  // The file has been read or written here, and so may be replaced.
  bool wasDamaged_ = false;
  bool fileIsDamaged_ = false;
  bool backupIsDamaged_ = false;
};

// The first of "name.damaged-1", "name.damaged-2", ... that is free.
std::string NameForDamaged(const Files& files, const std::string& name);

}  // namespace brakkon
