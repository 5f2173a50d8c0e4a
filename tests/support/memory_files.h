#pragma once

#include <map>
#include <set>

#include "platform/storage/files.h"

namespace brakkon {

// A player's folder in memory.
class MemoryFiles : public Files {
 public:
  std::map<std::string, std::string> contents;
  bool isReadOnly = false;
  bool isFull = false;
  // Names that are links to a folder elsewhere.
  std::set<std::string> linksToFolders;

  using Files::Read;

  bool Exists(const std::string& name) const override {
    return contents.contains(name) || linksToFolders.contains(name);
  }

  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    for (const auto& [name, content] : contents) names.push_back(name);
    return names;
  }

  bool Remove(const std::string& name) override { return !isReadOnly && contents.erase(name); }

  std::optional<std::string> Read(const std::string& name, std::size_t maxSize) const override {
    return contents.contains(name) && contents.at(name).size() <= maxSize ? std::optional(contents.at(name))
                                                                          : std::nullopt;
  }

  std::optional<std::string> NonFileBehindLink(const std::string& name) const override {
    return linksToFolders.contains(name) ? std::optional("the folder /elsewhere/" + name) : std::nullopt;
  }

  WriteError Write(const std::string& name, std::string_view content) override {
    if (linksToFolders.contains(name)) return WriteError::NotAFile;
    if (isFull) return WriteError::DiskFull;
    if (isReadOnly) return WriteError::NotWritable;
    if (!IsPlainName(name)) return WriteError::Other;
    contents[name] = content;
    return WriteError::None;
  }

  WriteError Rename(const std::string& from, const std::string& to) override {
    // A full disk still takes a rename, which needs no room.
    if (isReadOnly) return WriteError::NotWritable;
    if (!contents.contains(from) || !IsPlainName(to) || linksToFolders.contains(to)) return WriteError::Other;
    contents[to] = contents.at(from);
    contents.erase(from);
    return WriteError::None;
  }
};

}  // namespace brakkon
