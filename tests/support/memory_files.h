#pragma once

#include <map>

#include "platform/storage/files.h"

namespace brakkon {

// A player's folder in memory.
class MemoryFiles : public Files {
 public:
  std::map<std::string, std::string> contents;
  bool isReadOnly = false;
  bool isFull = false;

  using Files::Read;

  bool Exists(const std::string& name) const override { return contents.contains(name); }

  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    for (const auto& [name, content] : contents) names.push_back(name);
    return names;
  }

  bool Remove(const std::string& name) override { return !isReadOnly && contents.erase(name); }

  std::optional<std::string> Read(const std::string& name, std::size_t maxSize) const override {
    return Exists(name) && contents.at(name).size() <= maxSize ? std::optional(contents.at(name)) : std::nullopt;
  }

  bool Write(const std::string& name, std::string_view content) override {
    if (isReadOnly || isFull || !IsPlainName(name)) {
      SetWriteError(isFull ? WriteError::DiskFull : isReadOnly ? WriteError::NotWritable : WriteError::Other);
      return false;
    }
    contents[name] = content;
    return true;
  }

  bool Rename(const std::string& from, const std::string& to) override {
    // A full disk still takes a rename, which needs no room.
    if (isReadOnly || !Exists(from) || !IsPlainName(to)) {
      SetWriteError(isReadOnly ? WriteError::NotWritable : WriteError::Other);
      return false;
    }
    contents[to] = contents.at(from);
    return contents.erase(from);
  }
};

}  // namespace brakkon
