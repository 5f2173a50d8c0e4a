#pragma once

#include <filesystem>
#include <functional>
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
  std::optional<std::string> NonFileBehindLink(const std::string& name) const override;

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
  bool WriteContent(const std::string& path, std::string_view content, Sync sync);
  bool RenameOver(const std::string& fromPath, const std::string& toPath, int folder, Sync sync);
  // Logs why the action failed, from errno, and gives that reason.
  static WriteError Fail(const std::string& action, const std::string& path);
  // Logs that the action was not taken on what the link leads to, and gives the reason.
  WriteError RefuseNonFile(const std::string& action, const std::string& name, const std::string& nonFile) const;

  std::string path_;
  int folder_ = -1;
};

}  // namespace brakkon
