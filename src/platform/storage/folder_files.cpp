#include "platform/storage/folder_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "platform/core/log.h"
#include "platform/storage/read_file.h"

namespace brakkon {
namespace {

constexpr mode_t kOwnerOnly = 0600;

}  // namespace

FolderFiles::FolderFiles(std::string path) : path_(std::move(path)) {
  if (OpenFolder()) return;
  if (errno == EWOULDBLOCK) throw std::runtime_error("Another copy of the game is already running on " + path_);
  Log("Cannot open the player's folder {}: {}", path_, std::strerror(errno));
}

FolderFiles::~FolderFiles() {
  if (folder_ >= 0) close(folder_);
}

// The lock is on the folder itself, so that it needs no file and holds on a full or read-only disk too.
bool FolderFiles::OpenFolder() {
  if (folder_ >= 0) return true;
  std::error_code ignored;
  std::filesystem::create_directories(path_, ignored);
  folder_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) return false;
  if (flock(folder_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
  close(std::exchange(folder_, -1));
  errno = EWOULDBLOCK;
  return false;
}

bool FolderFiles::Exists(const std::string& name) const {
  return IsPlainName(name) && access(PathOf(name).c_str(), F_OK) == 0;
}

std::optional<std::string> FolderFiles::Read(const std::string& name) const {
  return IsPlainName(name) ? ReadFile(PathOf(name)) : std::nullopt;
}

bool FolderFiles::Write(const std::string& name, std::string_view content) { return Replace(name, content, Sync::Yes); }

bool FolderFiles::WriteCopy(const std::string& name, std::string_view content) {
  return Replace(name, content, Sync::No);
}

bool FolderFiles::Replace(const std::string& name, std::string_view content, Sync sync) {
  if (!IsPlainName(name)) {
    Log("Refusing to write a file whose name is not a plain one");
    return false;
  }
  const std::string temporary = PathOf("." + name + ".new");
  if (OpenFolder() && WriteContent(temporary, content, sync) && RenameOver(temporary, PathOf(name), sync)) {
    return true;
  }
  Log("Cannot write {}: {}", PathOf(name), std::strerror(errno));
  if (folder_ >= 0) unlink(temporary.c_str());
  return false;
}

bool FolderFiles::Rename(const std::string& from, const std::string& to) {
  if (!IsPlainName(from) || !IsPlainName(to)) return false;
  if (OpenFolder() && RenameOver(PathOf(from), PathOf(to))) return true;
  Log("Cannot rename {}: {}", PathOf(from), std::strerror(errno));
  return false;
}

bool FolderFiles::WriteContent(const std::string& path, std::string_view content, Sync sync) {
  const int file =
      static_cast<int>(Call([&] { return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly); }));
  if (file < 0) return false;

  while (!content.empty()) {
    const long written = Call([&] { return write(file, content.data(), content.size()); });
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  const bool isDurable = content.empty() && (sync == Sync::No || Call([&] { return fsync(file); }) == 0);
  return close(file) == 0 && isDurable;
}

bool FolderFiles::RenameOver(const std::string& fromPath, const std::string& toPath, Sync sync) {
  if (Call([&] { return std::rename(fromPath.c_str(), toPath.c_str()); }) != 0) return false;
  // Some file systems cannot sync a folder, and say so with EINVAL.
  return sync == Sync::No || Call([&] { return fsync(folder_); }) == 0 || errno == EINVAL;
}

}  // namespace brakkon
