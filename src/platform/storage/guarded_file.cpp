#include "platform/storage/guarded_file.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/save_failures.h"

namespace brakkon {
namespace {

bool MoveAside(Files& files, const std::string& name) {
  const std::optional<std::string> newName = files.SetAside(name);
  if (newName) Log("{} is damaged and has been set aside as {}", name, *newName);
  return newName || !files.Exists(name);
}

}  // namespace

GuardedFile::GuardedFile(Files& files, std::string name, const std::function<bool(const std::string&)>& isSound,
                         SaveFailures* failures)
    : files_(files), failures_(failures), name_(std::move(name)), backupName_(name_ + ".backup") {
  const auto readSound = [&](const std::string& fileName) {
    std::optional<std::string> content = files_.Read(fileName, kMaxSize);
    return content && isSound(*content) ? content : std::nullopt;
  };
  content_ = readSound(name_);
  isOnDisk_ = isOurs_ = content_.has_value();
  if (isOnDisk_) return;

  content_ = readSound(backupName_);
  fileIsDamaged_ = files_.Exists(name_);
  backupIsDamaged_ = !content_ && files_.Exists(backupName_);
  wasDamaged_ = fileIsDamaged_ || backupIsDamaged_;
  SetDamageAside();
  if (content_) Log("Using {} in place of {}", backupName_, name_);
}

std::optional<std::string> GuardedFile::ReadBackup() const { return files_.Read(backupName_, kMaxSize); }

bool GuardedFile::Save(const std::string& content) {
  const bool isSaved = Store(content);
  if (failures_) failures_->Note(name_, isSaved ? WriteError::None : files_.LastWriteError());
  return isSaved;
}

void GuardedFile::NoteFailure(WriteError error) {
  if (failures_) failures_->Note(name_, error);
}

bool GuardedFile::Store(const std::string& content) {
  // Saving the same again would push the only other version out of the backup.
  if (isOnDisk_ && content == content_) return true;
  // A folder that was out of reach at the start may have come back, with a save that was never read.
  if (!isOurs_) fileIsDamaged_ = files_.Exists(name_);
  if (!SetDamageAside()) return false;
  // A write can fail after the new content has taken the old one's place.
  isOnDisk_ = files_.Write(name_, content);
  isOurs_ = isOurs_ || files_.Exists(name_);
  if (!isOnDisk_) return false;

  // The backup comes second, so that it is never replaced before what was rescued from it is safe.
  const std::optional<std::string> previous = std::exchange(content_, content);
  const bool isPreviousFit = !std::exchange(isContentUnfit_, false);
  if (!isPreviousFit && files_.Exists(backupName_)) return true;
  files_.Write(backupName_, isPreviousFit ? previous.value_or(content) : content);
  return true;
}

bool GuardedFile::SetDamageAside() {
  if (fileIsDamaged_) fileIsDamaged_ = !MoveAside(files_, name_);
  if (backupIsDamaged_) backupIsDamaged_ = !MoveAside(files_, backupName_);
  return !fileIsDamaged_ && !backupIsDamaged_;
}

}  // namespace brakkon
