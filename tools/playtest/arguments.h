#pragma once

#include <map>
#include <string>
#include <vector>

namespace brakkon {

// A command's `--name value` pairs.
class Arguments {
 public:
  explicit Arguments(const std::vector<std::string>& words);

  std::string Text(const std::string& name, std::string fallback = {});
  int Number(const std::string& name, int fallback);
  // One of those words; the first if none is given.
  std::string Choice(const std::string& name, const std::vector<std::string>& words);
  // Throws for a name that the command has not asked for.
  void Finish() const;

 private:
  std::map<std::string, std::string> unread;
};

}  // namespace brakkon
