#pragma once

#include <map>

#include "platform/storage/files.h"

namespace brakkon {

// A player's folder in memory.
class MemoryFiles : public Files {
 public:
  std::map<std::string, std::string> contents;
  bool isReadOnly = false;

  bool Exists(const std::string& name) const override { return contents.contains(name); }

  std::optional<std::string> Read(const std::string& name) const override {
    return Exists(name) ? std::optional(contents.at(name)) : std::nullopt;
  }

  bool Write(const std::string& name, std::string_view content) override {
    if (isReadOnly || !IsPlainName(name)) return false;
    contents[name] = content;
    return true;
  }

  bool Rename(const std::string& from, const std::string& to) override {
    return Exists(from) && Write(to, contents.at(from)) && contents.erase(from);
  }
};

}  // namespace brakkon
