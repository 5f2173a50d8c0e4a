#pragma once

#include <map>
#include <string>
#include <utility>

namespace brakkon {

// The read-only files that ship with the game, by their path inside the resource folder, extension included
// ("ConfigData/brakkon_tank.xml"). Reading a missing one throws an error that names it.
class Resources {
 public:
  explicit Resources(std::string folder) : folder_(std::move(folder)) {}

  bool Exists(const std::string& path) const;
  std::string ReadText(const std::string& path) const;

  // For libraries that open files themselves.
  std::string FullPath(const std::string& path) const { return folder_ + "/" + path; }

  // From now on the path reads as this content, whatever the folder holds.
  void Replace(const std::string& path, std::string content) { replaced_[path] = std::move(content); }

 private:
  std::string folder_;
  std::map<std::string, std::string> replaced_;
};

}  // namespace brakkon
