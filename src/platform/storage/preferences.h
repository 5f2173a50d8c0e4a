#pragma once

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/storage/guarded_file.h"

namespace brakkon {

// The player's ints and texts by key, kept in preferences.json. Changes reach the disk at the next flush.
// A key that holds what its reader cannot use (the other kind of value, an int outside its range, a text that is not
// of its kind, or a value that is neither an int nor a text, such as 1.5, a number beyond an int like 1e999, or a list
// nested too deep to read) reads as its fallback, and the first such read of a key in a launch logs a line that names
// it. The next flush leaves out a value that is neither an int nor a text. Only a file that holds no JSON object, or
// that gives a key twice, is damage.
class Preferences {
 public:
  struct Range {
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
  };

  // Each flush's outcome is noted in `failures`, if given.
  explicit Preferences(Files& files, SaveFailures* failures = nullptr);

  bool HasKey(const std::string& key) const;
  int GetInt(const std::string& key, int fallback = 0) const { return GetInt(key, fallback, Range()); }
  int GetInt(const std::string& key, int fallback, Range range) const;
  // `isFit` tells whether the text is of the key's kind, such as a date.
  std::string GetString(const std::string& key, const std::string& fallback = "",
                        const std::function<bool(const std::string&)>& isFit = {}) const;
  // The key's text, or nothing when it holds none; for a reader that tells on its own what it cannot use.
  std::optional<std::string> FindString(const std::string& key) const;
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
  // A value that the store cannot hold: its JSON text, and what it is, for the log.
  struct Unusable {
    std::string text;
    std::string what;
  };
  using Values = std::map<std::string, std::variant<int, std::string, Unusable>>;

  static std::optional<Values> Parse(const std::string& text);
  WriteError WriteValuesKeptAside();
  // Logs the first time in a launch that the key's value is not used.
  void ReportUnused(const std::string& key, const std::string& why) const;

  Files& files_;
  GuardedFile file_;
  Values values_;
  Values backup_;
  std::vector<std::pair<std::string, std::string>> keptAside_;
  mutable std::set<std::string> reportedKeys_;
  // The latest flush failed: the next failure is not logged again.
  bool isFailing_ = false;
};

}  // namespace brakkon
