#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brakkon {

// Why a write failed, in the terms in which the player is told. `NotAFile`: the name is a link that leads to something
// that is not a file, such as a folder or a device, which is never replaced. `LeadsNowhere`: its links go round in a
// loop. `SameFile`: two of the game's files lead to one file, and neither is written through the other.
enum class [[nodiscard]] WriteError{None, DiskFull, NotWritable, NotAFile, LeadsNowhere, SameFile, Other};

// What a name leads to that no write may replace, for a message, and the reason that its writes fail with.
struct Unreplaceable {
  std::string what;
  WriteError reason = WriteError::NotAFile;
};

// Where a file that was set aside went, or why it stayed where it was.
struct SetAsideOutcome {
  std::optional<std::string> newName;
  WriteError error = WriteError::None;
};

// The player's folder. It is flat: a name that would lead anywhere else is refused by every operation.
class Files {
 public:
  static constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();

  virtual ~Files() = default;

  virtual bool Exists(const std::string& name) const = 0;

  // The plain files in the folder, not the links, folders or anything else.
  virtual std::vector<std::string> Names() const = 0;
  // Deletes a plain file: anything else is left where it is.
  virtual bool Remove(const std::string& name) = 0;

  // Gives nothing when the file is missing, cannot be read or holds more than `maxSize` bytes, which are left unread.
  virtual std::optional<std::string> Read(const std::string& name, std::size_t maxSize) const = 0;
  std::optional<std::string> Read(const std::string& name) const { return Read(name, kAnySize); }

  // Atomic and durable: whatever happens, the file holds its old or its new content. A link to a file is followed, and
  // the file at its end replaced. A failure is logged once for each run of failures of that file, and its reason
  // given; None when the file is written.
  virtual WriteError Write(const std::string& name, std::string_view content) = 0;

  // Atomic but not synced to the disk, which a busy disk can take a tenth of a second over: for a copy of what can be
  // fetched again. After the system itself fails, the file may be empty or cut short. Whatever stands at the name, a
  // link too, is replaced and never written through.
  virtual WriteError WriteCopy(const std::string& name, std::string_view content) { return Write(name, content); }

  // Atomic and durable too; replaces the target.
  virtual WriteError Rename(const std::string& from, const std::string& to) = 0;

  // Moves a damaged file out of the way, to the first free "name.damaged-1", "name.damaged-2", ..., and gives where it
  // went, or why it could not go. A file reached through a link is moved beside itself, and the link stays for the next
  // write to follow.
  virtual SetAsideOutcome SetAside(const std::string& name);

  // What the name leads to when it is a link to something other than a regular file, such as "the folder /home/a/b",
  // or a loop of links; nothing otherwise. What lies at the end of such a link is never read, replaced or set aside:
  // the link and its target stay as they are, and every write refuses them with the reason given here.
  virtual std::optional<Unreplaceable> NonFileBehindLink(const std::string& /*name*/) const { return std::nullopt; }

  // The file that both names lead to, for a message, when they are one file: through links, as hard links, or as links
  // to one file that is not there yet.
  virtual std::optional<std::string> SameFile(const std::string& /*first*/, const std::string& /*second*/) const {
    return std::nullopt;
  }

  // The game's files, which must each lead to a file of their own: the progress file, the services file and their
  // backups. They are known from the start, so that two that are one file are found whichever is opened first.
  static constexpr std::array<std::string_view, 4> kGameFiles = {"preferences.json", "preferences.json.backup",
                                                                 "game_services.json", "game_services.json.backup"};

  // The names that the game keeps apart: the game's files, then any other that is claimed, in that order.
  void Claim(const std::string& name) {
    if (std::ranges::find(claimed_, name) == claimed_.end()) claimed_.push_back(name);
  }
  const std::vector<std::string>& Claimed() const { return claimed_; }

  static bool IsPlainName(std::string_view name);

 private:
  std::vector<std::string> claimed_{kGameFiles.begin(), kGameFiles.end()};
};

// The first of "name.damaged-1", "name.damaged-2", ... that is free: for which `exists` is false.
std::string NameForDamaged(const std::string& name, const std::function<bool(const std::string&)>& exists);
std::string NameForDamaged(const Files& files, const std::string& name);

}  // namespace brakkon
