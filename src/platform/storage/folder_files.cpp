#include "platform/storage/folder_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/storage/read_file.h"

namespace brakkon {
namespace {

constexpr mode_t kOwnerOnly = 0600;
// Longer chains of links are taken for a loop, as the system takes them.
constexpr int kMaxLinks = 40;
// A half-written file is named with this mark and a few random letters, so that its name fits beside any other and
// is never one that something else has taken. One that a crash left behind is known by the mark.
constexpr std::string_view kTemporaryMark = ".brakkon-new-";
constexpr std::size_t kTemporaryLetters = 8;
constexpr std::string_view kTemporaryAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
// Tries at a free name, for when one is taken by chance.
constexpr int kTemporaryTries = 16;

bool IsTemporaryName(std::string_view name) {
  return name.size() == kTemporaryMark.size() + kTemporaryLetters && name.starts_with(kTemporaryMark) &&
         name.find_first_not_of(kTemporaryAlphabet, kTemporaryMark.size()) == std::string_view::npos;
}

std::string NewTemporaryName() {
  thread_local std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<std::size_t> letter(0, kTemporaryAlphabet.size() - 1);
  std::string name(kTemporaryMark);
  for (std::size_t i = 0; i < kTemporaryLetters; ++i) name += kTemporaryAlphabet[letter(random)];
  return name;
}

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
  const auto named = [&](std::string_view kind) { return fmt::format("leads to the {} {}", kind, path.string()); };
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
      return fmt::format("leads to something other than a file at {}", path.string());
  }
}

// The end of the chain of links that starts at a path.
struct LinkEnd {
  std::filesystem::path path;  // The path itself when it is no link.
  // What lies at the end of a link when that is not a regular file. What stands in the folder itself is left to the
  // caller, which sets it aside as damage.
  std::optional<Unreplaceable> nonFile;
};

// The file that a save to `path` replaces: the path itself, or the end of the chain of links that starts there, so
// that a save kept elsewhere through a link goes on being updated and the link stays as it is.
std::optional<LinkEnd> FollowLinks(const std::filesystem::path& start) {
  std::filesystem::path path = start;
  for (int link = 0; link <= kMaxLinks; ++link) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (status.type() == std::filesystem::file_type::not_found || (!error && !std::filesystem::is_symlink(status))) {
      std::optional<std::string> nonFile = path != start ? NonFileAt(path) : std::nullopt;
      return LinkEnd{path, nonFile ? std::optional(Unreplaceable{*nonFile}) : std::nullopt};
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

// Where a write or a set-aside of `path` goes: the end of its links, or what refuses it.
std::variant<LinkEnd, Unreplaceable, int> Resolve(const std::filesystem::path& path) {
  std::optional<LinkEnd> end = FollowLinks(path);
  if (!end && errno == ELOOP)
    return Unreplaceable{"leads nowhere: its links go round in a loop", WriteError::LeadsNowhere};
  if (!end) return errno;
  if (end->nonFile) return *end->nonFile;
  return std::move(*end);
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

std::optional<Unreplaceable> FolderFiles::NonFileBehindLink(const std::string& name) const {
  if (!IsPlainName(name)) return std::nullopt;
  const auto resolved = Resolve(PathOf(name));
  const Unreplaceable* refusal = std::get_if<Unreplaceable>(&resolved);
  return refusal ? std::optional(*refusal) : std::nullopt;
}

std::optional<std::string> FolderFiles::SameFile(const std::string& first, const std::string& second) const {
  if (!IsPlainName(first) || !IsPlainName(second) || first == second) return std::nullopt;
  const std::optional<LinkEnd> end = FollowLinks(PathOf(first));
  // Two links to a file that is not there yet would both write it, the second through the first.
  if (const std::optional<LinkEnd> secondEnd = FollowLinks(PathOf(second)); end && secondEnd) {
    std::error_code error;
    const std::filesystem::path firstPath = std::filesystem::weakly_canonical(end->path, error);
    const std::filesystem::path secondPath =
        error ? firstPath : std::filesystem::weakly_canonical(secondEnd->path, error);
    if (!error && firstPath == secondPath) return end->path.string();
  }
  struct stat firstStatus {};
  struct stat secondStatus {};
  if (stat(PathOf(first).c_str(), &firstStatus) != 0 || stat(PathOf(second).c_str(), &secondStatus) != 0 ||
      firstStatus.st_dev != secondStatus.st_dev || firstStatus.st_ino != secondStatus.st_ino) {
    return std::nullopt;
  }
  return end ? end->path.string() : PathOf(first);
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

// A save follows links, so that a save kept elsewhere goes on being updated; a copy replaces whatever is at its name.
WriteError FolderFiles::Replace(const std::string& name, std::string_view content, Sync sync) {
  if (!IsPlainName(name)) {
    Log("Refusing to write a file whose name is not a plain one");
    return WriteError::Other;
  }
  const std::string action = sync == Sync::Yes ? "write" : "copy";
  if (!OpenFolder()) return Fail(action, name, PathOf(name));
  std::filesystem::path target = PathOf(name);
  if (sync == Sync::Yes) {
    auto resolved = Resolve(target);
    if (const int* error = std::get_if<int>(&resolved)) {
      errno = *error;
      return Fail("follow the link", name, target);
    }
    if (const auto* refusal = std::get_if<Unreplaceable>(&resolved)) return Refuse(action, name, *refusal);
    target = std::get<LinkEnd>(resolved).path;
  }

  RemoveStaleTemporaries();
  // The half-written copy lies beside the file that it replaces, at the end of the link if there is one, so that a
  // rename can put it in place.
  std::string temporary;
  const bool isWritten = InFolderOf(target, [&](int folder) {
    return WriteTemporary(folder, content, sync, temporary) &&
           RenameOver(folder, temporary, target.filename(), folder, sync);
  });
  if (isWritten) {
    ClearFailure(action, name);
    if (sync == Sync::Yes) ClearFailure("follow the link", name);
    return WriteError::None;
  }
  const WriteError error = Fail(action, name, target);
  if (!temporary.empty()) InFolderOf(target, [&](int folder) { return unlinkat(folder, temporary.c_str(), 0) == 0; });
  return error;
}

WriteError FolderFiles::Rename(const std::string& from, const std::string& to) {
  if (!IsPlainName(from) || !IsPlainName(to)) return WriteError::Other;
  if (OpenFolder() && RenameOver(folder_, from, to, folder_, Sync::Yes)) {
    ClearFailure("rename", from);
    return WriteError::None;
  }
  return Fail("rename", from, PathOf(from));
}

SetAsideOutcome FolderFiles::SetAside(const std::string& name) {
  if (!IsPlainName(name)) return Files::SetAside(name);
  auto resolved = Resolve(PathOf(name));
  if (const int* error = std::get_if<int>(&resolved)) {
    errno = *error;
    return {.error = Fail("follow the link", name, PathOf(name))};
  }
  if (const auto* refusal = std::get_if<Unreplaceable>(&resolved))
    return {.error = Refuse("set aside", name, *refusal)};
  const std::filesystem::path target = std::get<LinkEnd>(resolved).path;
  if (target == PathOf(name)) {
    SetAsideOutcome outcome = Files::SetAside(name);
    if (outcome.newName) {
      ClearFailure("set aside", name);
      ClearFailure("follow the link", name);
    }
    return outcome;
  }

  // Renaming the link would leave a plain file in its place at the next save, and the file at its end forgotten.
  const std::string newPath = NameForDamaged(target.string(), [](const std::string& candidate) {
    std::error_code ignored;
    // A name that the system cannot even look up is free here, and its rename below fails and says why.
    return std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored));
  });
  const auto rename = [&](int folder) {
    return RenameOver(folder, target.filename(), std::filesystem::path(newPath).filename(), folder, Sync::Yes);
  };
  if (InFolderOf(target, rename)) {
    ClearFailure("set aside", name);
    ClearFailure("follow the link", name);
    return {.newName = newPath};
  }
  return {.error = Fail("set aside", name, target)};
}

bool FolderFiles::InFolderOf(const std::filesystem::path& path, const std::function<bool(int folder)>& action) {
  const int folder = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool isDone = folder >= 0 && action(folder);
  const int error = errno;
  if (folder >= 0) close(folder);
  errno = error;
  return isDone;
}

WriteError FolderFiles::Fail(const std::string& action, const std::string& name, const std::string& path) {
  const int error = errno;
  if (failing_.insert(action + " " + name).second) Log("Cannot {} {}: {}", action, path, std::strerror(error));
  errno = error;
  return ErrorOf(error);
}

WriteError FolderFiles::Refuse(const std::string& action, const std::string& name, const Unreplaceable& refusal) {
  if (failing_.insert(action + " " + name).second) Log("Refusing to {} {}: it {}", action, PathOf(name), refusal.what);
  return refusal.reason;
}

void FolderFiles::ClearFailure(const std::string& action, const std::string& name) {
  failing_.erase(action + " " + name);
}

// Earlier versions named the half-written file of each of the game's files "." + its name + ".new".
bool FolderFiles::IsEarlierTemporaryName(std::string_view name) const {
  return name.size() > 5 && name.starts_with('.') && name.ends_with(".new") &&
         std::ranges::find(Claimed(), name.substr(1, name.size() - 5)) != Claimed().end();
}

void FolderFiles::RemoveStaleTemporaries() {
  if (std::exchange(isSwept_, true)) return;
  std::error_code error;
  for (auto entry = std::filesystem::directory_iterator(path_, error); !error && entry != decltype(entry)();
       entry.increment(error)) {
    const std::string name = entry->path().filename();
    struct stat status {};
    // Only a plain file of our own making: a link or anything else at such a name is left as it is.
    if ((!IsTemporaryName(name) && !IsEarlierTemporaryName(name)) ||
        fstatat(folder_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)) {
      continue;
    }
    if (Call([&] { return unlinkat(folder_, name.c_str(), 0); }) == 0)
      Log("Removed {}, left half-written", entry->path().string());
  }
}

// Made anew, never opened through anything that already stands at its name, such as a link or a pipe.
bool FolderFiles::WriteTemporary(int folder, std::string_view content, Sync sync, std::string& name) {
  int file = -1;
  for (int attempt = 0; file < 0 && attempt < kTemporaryTries; ++attempt) {
    const std::string candidate = NewTemporaryName();
    file = static_cast<int>(Call([&] {
      return openat(folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    }));
    if (file >= 0) name = candidate;
    if (file < 0 && errno != EEXIST) return false;
  }
  if (file < 0) return false;

  while (!content.empty()) {
    const long written = Call([&] { return write(file, content.data(), content.size()); });
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  const bool isDurable = content.empty() && (sync == Sync::No || Call([&] { return fsync(file); }) == 0);
  const int error = errno;
  const bool isClosed = close(file) == 0;
  if (isClosed) errno = error;
  return isClosed && isDurable;
}

bool FolderFiles::RenameOver(int fromFolder, const std::filesystem::path& from, const std::filesystem::path& to,
                             int folder, Sync sync) {
  if (Call([&] { return renameat(fromFolder, from.c_str(), folder, to.c_str()); }) != 0) return false;
  // Some file systems cannot sync a folder, and say so with EINVAL.
  return sync == Sync::No || Call([&] { return fsync(folder); }) == 0 || errno == EINVAL;
}

}  // namespace brakkon
