#include "platform/storage/guarded_file.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/save_failures.h"

namespace brakkon {

GuardedFile::GuardedFile(Files& files, std::string name, const std::function<bool(const std::string&)>& isSound,
                         SaveFailures* failures)
    : files_(files), failures_(failures), name_(std::move(name)), backupName_(name_ + ".backup") {
  for (const std::string& fileName : {name_, backupName_}) {
    if (const std::optional<Unreplaceable> nonFile = files_.NonFileBehindLink(fileName)) {
      Log("{} {}; that is left as it is, and progress cannot be saved until {} leads to a file", fileName,
          nonFile->what, fileName);
    }
    files_.Claim(fileName);
    // Each pair is told once, by the one that comes later among the names kept apart.
    const std::vector<std::string>& claimed = files_.Claimed();
    for (auto other = claimed.begin(); *other != fileName; ++other) {
      if (const std::optional<std::string> file = files_.SameFile(fileName, *other)) {
        Log("{} and {} lead to one file, {}; both are left as they are, and progress cannot be saved until each "
            "leads to a file of its own",
            fileName, *other, *file);
      }
    }
  }
  const auto readSound = [&](const std::string& fileName) {
    std::optional<std::string> content = files_.Read(fileName, kMaxSize);
    return content && isSound(*content) ? content : std::nullopt;
  };
  content_ = readSound(name_);
  isOnDisk_ = isOurs_ = content_.has_value();
  if (isOnDisk_) return;

  content_ = readSound(backupName_);
  fileIsDamaged_ = IsDamaged(name_);
  backupIsDamaged_ = !content_ && IsDamaged(backupName_);
  // What cannot be set aside now stays in the way, and each save tries again before it writes.
  std::ignore = SetDamageAside();
  wasDamaged_ = setAsideCount_ > 0;
  if (content_) Log("Using {} in place of {}", backupName_, name_);
}

std::optional<std::string> GuardedFile::ReadBackup() const { return files_.Read(backupName_, kMaxSize); }

bool GuardedFile::Save(const std::string& content) {
  const WriteError error = WriteFileAndBackup(content);
  NoteFailure(error);
  return error == WriteError::None;
}

void GuardedFile::NoteFailure(WriteError error) {
  if (failures_) failures_->Note(name_, error);
}

WriteError GuardedFile::WriteFileAndBackup(const std::string& content) {
  // Nothing is written while either name leads to something that no save may replace, or to a file that another
  // name of the game's leads to as well, which one save would write through the other.
  for (const std::string& fileName : {name_, backupName_}) {
    if (const std::optional<Unreplaceable> nonFile = files_.NonFileBehindLink(fileName)) return nonFile->reason;
  }
  if (IsShared(name_) || IsShared(backupName_)) return WriteError::SameFile;
  // Saving the same again would push the only other version out of the backup.
  if (isOnDisk_ && content == content_) return WriteError::None;
  // A folder that was out of reach at the start may have come back, with a save that was never read.
  if (!isOurs_) fileIsDamaged_ = IsDamaged(name_);
  if (const WriteError error = SetDamageAside(); error != WriteError::None) return error;
  // A write can fail after the new content has taken the old one's place.
  const WriteError error = files_.Write(name_, content);
  isOnDisk_ = error == WriteError::None;
  isOurs_ = isOurs_ || files_.Exists(name_);
  if (!isOnDisk_) return error;

  // The backup comes second, so that it is never replaced before what was rescued from it is safe. One that cannot be
  // written keeps an older version, which a later save brings up to date; the save itself has gone through.
  const std::optional<std::string> previous = std::exchange(content_, content);
  const bool isPreviousFit = !std::exchange(isContentUnfit_, false);
  if (isPreviousFit || !files_.Exists(backupName_)) {
    std::ignore = files_.Write(backupName_, isPreviousFit ? previous.value_or(content) : content);
  }
  return WriteError::None;
}

// What is shared may be another file's sound content, and is never set aside as this one's damage.
bool GuardedFile::IsDamaged(const std::string& fileName) const {
  return files_.Exists(fileName) && !files_.NonFileBehindLink(fileName) && !IsShared(fileName);
}

bool GuardedFile::IsShared(const std::string& fileName) const {
  return std::ranges::any_of(files_.Claimed(),
                             [&](const std::string& other) { return files_.SameFile(fileName, other).has_value(); });
}

WriteError GuardedFile::SetDamageAside() {
  const WriteError fileError = fileIsDamaged_ ? MoveAside(name_) : WriteError::None;
  fileIsDamaged_ = fileError != WriteError::None;
  const WriteError backupError = backupIsDamaged_ ? MoveAside(backupName_) : WriteError::None;
  backupIsDamaged_ = backupError != WriteError::None;
  return fileError != WriteError::None ? fileError : backupError;
}

WriteError GuardedFile::MoveAside(const std::string& fileName) {
  const SetAsideOutcome outcome = files_.SetAside(fileName);
  if (!outcome.newName) return files_.Exists(fileName) ? outcome.error : WriteError::None;
  Log("{} is damaged and has been set aside as {}", fileName, *outcome.newName);
  ++setAsideCount_;
  return WriteError::None;
}

}  // namespace brakkon
