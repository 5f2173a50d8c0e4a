#include "platform/storage/folder_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/storage/read_file.h"

namespace brakkon {
namespace {

constexpr mode_t kOwnerOnly = 0600;
// Longer chains of links are taken for a loop, as the system takes them.
constexpr int kMaxLinks = 40;

WriteError ErrorOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return WriteError::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
      return WriteError::NotWritable;
    default:
      return WriteError::Other;
  }
}

// What lies at `path` when that is there and is not a regular file, for a message.
std::optional<std::string> NonFileAt(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_type type = std::filesystem::symlink_status(path, error).type();
  const auto named = [&](std::string_view kind) { return fmt::format("the {} {}", kind, path.string()); };
  switch (type) {
    // A target that cannot even be looked up is left to the read or write, which fails and says why.
    case std::filesystem::file_type::none:
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::regular:
      return std::nullopt;
    case std::filesystem::file_type::directory:
      return named("folder");
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character:
      return named("device");
    case std::filesystem::file_type::fifo:
      return named("pipe");
    case std::filesystem::file_type::socket:
      return named("socket");
    default:
      return fmt::format("something other than a file at {}", path.string());
  }
}

// The end of the chain of links that starts at a path.
struct LinkEnd {
  std::filesystem::path path;  // The path itself when it is no link.
  // What lies at the end of a link when that is not a regular file. What stands in the folder itself is left to the
  // caller, which sets it aside as damage.
  std::optional<std::string> nonFile;
};

// The file that a save to `path` replaces: the path itself, or the end of the chain of links that starts there, so
// that a save kept elsewhere through a link goes on being updated and the link stays as it is.
std::optional<LinkEnd> FollowLinks(const std::filesystem::path& start) {
  std::filesystem::path path = start;
  for (int link = 0; link <= kMaxLinks; ++link) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (status.type() == std::filesystem::file_type::not_found || (!error && !std::filesystem::is_symlink(status))) {
      return LinkEnd{path, path != start ? NonFileAt(path) : std::nullopt};
    }
    std::filesystem::path target = error ? std::filesystem::path() : std::filesystem::read_symlink(path, error);
    if (error) {
      errno = error.value();
      return std::nullopt;
    }
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  errno = ELOOP;
  return std::nullopt;
}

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

std::optional<std::string> FolderFiles::NonFileBehindLink(const std::string& name) const {
  if (!IsPlainName(name)) return std::nullopt;
  const std::optional<LinkEnd> end = FollowLinks(PathOf(name));
  return end ? end->nonFile : std::nullopt;
}

std::vector<std::string> FolderFiles::Names() const {
  std::vector<std::string> names;
  std::error_code error;
  for (auto entry = std::filesystem::directory_iterator(path_, error); !error && entry != decltype(entry)();
       entry.increment(error)) {
    if (entry->is_regular_file(error) && !entry->is_symlink(error)) names.push_back(entry->path().filename());
  }
  return names;
}

bool FolderFiles::Remove(const std::string& name) {
  struct stat status {};
  if (!IsPlainName(name) || lstat(PathOf(name).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  return Call([&] { return unlink(PathOf(name).c_str()); }) == 0;
}

std::optional<std::string> FolderFiles::Read(const std::string& name, std::size_t maxSize) const {
  return IsPlainName(name) ? ReadFile(PathOf(name), maxSize) : std::nullopt;
}

WriteError FolderFiles::Write(const std::string& name, std::string_view content) {
  return Replace(name, content, Sync::Yes);
}

WriteError FolderFiles::WriteCopy(const std::string& name, std::string_view content) {
  return Replace(name, content, Sync::No);
}

WriteError FolderFiles::Replace(const std::string& name, std::string_view content, Sync sync) {
  if (!IsPlainName(name)) {
    Log("Refusing to write a file whose name is not a plain one");
    return WriteError::Other;
  }
  if (!OpenFolder()) return Fail("write", PathOf(name));
  const std::optional<LinkEnd> end = FollowLinks(PathOf(name));
  if (!end) return Fail("follow the link", PathOf(name));
  if (end->nonFile) return RefuseNonFile("write", name, *end->nonFile);
  const std::filesystem::path& target = end->path;

  // The half-written copy lies beside the file that it replaces, at the end of the link if there is one, so that a
  // rename can put it in place.
  const std::string temporary = target.parent_path() / ("." + target.filename().string() + ".new");
  const bool isWritten = InFolderOf(target, [&](int folder) {
    return WriteContent(temporary, content, sync) && RenameOver(temporary, target, folder, sync);
  });
  if (isWritten) return WriteError::None;
  const WriteError error = Fail("write", target);
  unlink(temporary.c_str());
  return error;
}

WriteError FolderFiles::Rename(const std::string& from, const std::string& to) {
  if (!IsPlainName(from) || !IsPlainName(to)) return WriteError::Other;
  if (OpenFolder() && RenameOver(PathOf(from), PathOf(to), folder_, Sync::Yes)) return WriteError::None;
  return Fail("rename", PathOf(from));
}

SetAsideOutcome FolderFiles::SetAside(const std::string& name) {
  if (!IsPlainName(name)) return Files::SetAside(name);
  const std::optional<LinkEnd> end = FollowLinks(PathOf(name));
  if (!end) return {.error = Fail("follow the link", PathOf(name))};
  if (end->nonFile) return {.error = RefuseNonFile("set aside", name, *end->nonFile)};
  if (end->path == PathOf(name)) return Files::SetAside(name);
  const std::filesystem::path& target = end->path;

  // Renaming the link would leave a plain file in its place at the next save, and the file at its end forgotten.
  const std::string newPath = NameForDamaged(target.string(), [](const std::string& candidate) {
    std::error_code ignored;
    // A name that the system cannot even look up is free here, and its rename below fails and says why.
    return std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored));
  });
  if (InFolderOf(target, [&](int folder) { return RenameOver(target, newPath, folder, Sync::Yes); })) {
    return {.newName = newPath};
  }
  return {.error = Fail("set aside", target)};
}

bool FolderFiles::InFolderOf(const std::filesystem::path& path, const std::function<bool(int folder)>& action) {
  const int folder = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool isDone = folder >= 0 && action(folder);
  const int error = errno;
  if (folder >= 0) close(folder);
  errno = error;
  return isDone;
}

WriteError FolderFiles::Fail(const std::string& action, const std::string& path) {
  const int error = errno;
  Log("Cannot {} {}: {}", action, path, std::strerror(error));
  errno = error;
  return ErrorOf(error);
}

WriteError FolderFiles::RefuseNonFile(const std::string& action, const std::string& name,
                                      const std::string& nonFile) const {
  Log("Refusing to {} {}: it leads to {}", action, PathOf(name), nonFile);
  return WriteError::NotAFile;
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

bool FolderFiles::RenameOver(const std::string& fromPath, const std::string& toPath, int folder, Sync sync) {
  if (Call([&] { return std::rename(fromPath.c_str(), toPath.c_str()); }) != 0) return false;
  // Some file systems cannot sync a folder, and say so with EINVAL.
  return sync == Sync::No || Call([&] { return fsync(folder); }) == 0 || errno == EINVAL;
}

}  // namespace brakkon
