#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brakkon {

// The player's folder. It is flat: a name that would lead anywhere else is refused by every operation.
class Files {
 public:
  virtual ~Files() = default;

  virtual bool Exists(const std::string& name) const = 0;

  // Gives nothing when the file is missing or cannot be read.
  virtual std::optional<std::string> Read(const std::string& name) const = 0;

  // Atomic and durable: whatever happens, the file holds its old or its new content. A failure is logged.
  virtual bool Write(const std::string& name, std::string_view content) = 0;

  // Atomic but not synced to the disk, which a busy disk can take a tenth of a second over: for a copy of what can be
  // fetched again. After the system itself fails, the file may be empty or cut short.
  virtual bool WriteCopy(const std::string& name, std::string_view content) { return Write(name, content); }

  // Atomic and durable too; replaces the target.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;

  static bool IsPlainName(std::string_view name);
};

}  // namespace brakkon
