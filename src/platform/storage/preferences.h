#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/storage/guarded_file.h"

namespace brakkon {

// The player's ints and texts by key, kept in preferences.json. Changes reach the disk at the next flush.
// A key that holds the other kind of value reads as its fallback. A value that is neither an int nor a text, such as
// 1.5 or a number beyond an int, is logged at opening and reads as its fallback too; the next flush leaves it out. Only
// a file that holds no JSON object is damage.
class Preferences {
 public:
  // Each flush's outcome is noted in `failures`, if given.
  explicit Preferences(Files& files, SaveFailures* failures = nullptr);

  bool HasKey(const std::string& key) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, std::string value);

  // A flush that fails is logged and leaves the old file whole; the values stay here, and the next flush tries again.
  bool Flush();

  // The key's text in the backup, as that stood when the store was opened.
  std::optional<std::string> GetBackupString(const std::string& key) const;

  // Copies a value that the game cannot read into a file of its own. No flush replaces it before that copy is safe,
  // and the file that held it never becomes the backup.
  void KeepAside(const std::string& key);

  // True when the file itself was unreadable at opening and has been set aside, so that the values are the backup's, or
  // none.
  bool WasDamaged() const { return file_.WasDamaged(); }

 private:
  // A value that the store cannot hold, and what it is, for the log.
  struct Unusable {
    std::string what;
  };
  using Values = std::map<std::string, std::variant<int, std::string, Unusable>>;

  static std::optional<Values> Parse(const std::string& text);
  WriteError WriteValuesKeptAside();

  Files& files_;
  GuardedFile file_;
  Values values_;
  Values backup_;
  std::vector<std::pair<std::string, std::string>> keptAside_;
};

}  // namespace brakkon
