#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/storage/files.h"

namespace brakkon {

// The player's folder on a POSIX file system. It is created when missing, and locked for as long as this lives, so
// that two copies of the game never overwrite each other's saves.
class FolderFiles : public Files {
 public:
  // Throws when another copy holds the folder. A folder that cannot be written is not an error yet: its writes fail.
  explicit FolderFiles(std::string path);
  ~FolderFiles() override;
  FolderFiles(const FolderFiles&) = delete;
  FolderFiles& operator=(const FolderFiles&) = delete;

  using Files::Read;
  bool Exists(const std::string& name) const override;
  std::vector<std::string> Names() const override;
  bool Remove(const std::string& name) override;
  std::optional<std::string> Read(const std::string& name, std::size_t maxSize) const override;
  WriteError Write(const std::string& name, std::string_view content) override;
  WriteError WriteCopy(const std::string& name, std::string_view content) override;
  WriteError Rename(const std::string& from, const std::string& to) override;
  SetAsideOutcome SetAside(const std::string& name) override;
  std::optional<Unreplaceable> NonFileBehindLink(const std::string& name) const override;
  std::optional<std::string> SameFile(const std::string& first, const std::string& second) const override;

 protected:
  // Every system call that changes the folder is made through here, so that a test can break any one of them.
  virtual long Call(const std::function<long()>& systemCall) { return systemCall(); }

 private:
  std::string PathOf(const std::string& name) const { return path_ + "/" + name; }
  bool OpenFolder();
  // Whether a write waits until it is on the disk.
  enum class Sync { Yes, No };

  WriteError Replace(const std::string& name, std::string_view content, Sync sync);
  // Runs `action` with the folder that holds `path` open, so that a rename there can be made durable.
  bool InFolderOf(const std::filesystem::path& path, const std::function<bool(int folder)>& action);
  // Removes the half-written files that a crash left in the player's folder, at the first write of a launch. Those in
  // a folder at the end of a link are not the game's to remove.
  void RemoveStaleTemporaries();
  bool IsEarlierTemporaryName(std::string_view name) const;
  // Writes the content to a new file in the folder, and gives its name.
  bool WriteTemporary(int folder, std::string_view content, Sync sync, std::string& name);
  bool RenameOver(int fromFolder, const std::filesystem::path& from, const std::filesystem::path& to, int folder,
                  Sync sync);
  // Logs why the action on the name failed, from errno, once for each run of its failures, and gives that reason.
  WriteError Fail(const std::string& action, const std::string& name, const std::string& path);
  // Logs that the action was not taken on what the name leads to, as `Fail` does, and gives the reason.
  WriteError Refuse(const std::string& action, const std::string& name, const Unreplaceable& refusal);
  // The action on the name has gone through: a failure after this is logged again.
  void ClearFailure(const std::string& action, const std::string& name);

  std::string path_;
  int folder_ = -1;
  std::set<std::string> failing_;
  bool isSwept_ = false;
};

}  // namespace brakkon
