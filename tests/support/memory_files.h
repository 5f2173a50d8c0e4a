/*
 * Keeps a player's files in a map and can be set to refuse writes or to treat names as links.
 * Contents are stored under the name at the end of a chain of links, which reads, writes and
 * existence checks look up through End. Tests set the public fields directly to bring about each
 * failure.
 */
#pragma once

#include <map>
#include <set>

#include "platform/storage/files.h"

namespace brakkon {

// A player's folder in memory.
class MemoryFiles : public Files {
 public:
  std::map<std::string, std::string> contents;
  // Refuses writes, renames and removals, whereas isFull refuses only writes.
  bool isReadOnly = false;
  bool isFull = false;
  // Names that are links to a folder elsewhere.
  std::set<std::string> linksToFolders;
  // Names that are links whose chain goes round in a loop.
  std::set<std::string> linkLoops;
  // Names that are links to another name here, which they are read and written through.
  std::map<std::string, std::string> links;

  using Files::Read;

  bool Exists(const std::string& name) const override {
    return contents.contains(End(name)) || linksToFolders.contains(name);
  }

  // Lists stored files only; names that are merely links are left out.
  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    for (const auto& [name, content] : contents) names.push_back(name);
    return names;
  }

  // Does not follow links. False also when nothing is stored under that name.
  bool Remove(const std::string& name) override { return !isReadOnly && contents.erase(name); }

  // A file of exactly maxSize is still read; a larger one gives nothing, not a shortened text.
  std::optional<std::string> Read(const std::string& name, std::size_t maxSize) const override {
    const auto found = contents.find(End(name));
    return !linkLoops.contains(name) && found != contents.end() && found->second.size() <= maxSize
               ? std::optional(found->second)
               : std::nullopt;
  }

  std::optional<Unreplaceable> NonFileBehindLink(const std::string& name) const override {
    if (linkLoops.contains(name)) return Unreplaceable{"leads nowhere", WriteError::LeadsNowhere};
    if (!linksToFolders.contains(name)) return std::nullopt;
    return Unreplaceable{"leads to the folder /elsewhere/" + name};
  }

  // Answers only for two different names that end at one file: with a link from "a" to "b", the
  // pair gives "/memory/b". Whether the file exists does not matter.
  std::optional<std::string> SameFile(const std::string& first, const std::string& second) const override {
    if (first == second || End(first) != End(second)) return std::nullopt;
    return "/memory/" + End(first);
  }

  // The order decides which error is told when several apply: a disk both full and read-only
  // reports DiskFull.
  WriteError Write(const std::string& name, std::string_view content) override {
    if (linksToFolders.contains(name)) return WriteError::NotAFile;
    if (linkLoops.contains(name)) return WriteError::LeadsNowhere;
    if (isFull) return WriteError::DiskFull;
    if (isReadOnly) return WriteError::NotWritable;
    if (!IsPlainName(name)) return WriteError::Other;
    contents[End(name)] = content;
    return WriteError::None;
  }

  WriteError Rename(const std::string& from, const std::string& to) override {
    // A full disk still takes a rename, which needs no room.
    if (isReadOnly) return WriteError::NotWritable;
    // Checking the source here also guarantees that at() below finds it.
    if (!contents.contains(End(from)) || !IsPlainName(to) || linksToFolders.contains(to)) return WriteError::Other;
    contents[to] = contents.at(End(from));
    contents.erase(End(from));
    return WriteError::None;
  }

 private:
  // Follows the chain to its last name: with "a" to "b" and "b" to "c", "a" gives "c". The links
  // map must not hold a loop, as this would never return; loops belong in linkLoops.
  std::string End(std::string name) const {
    for (auto link = links.find(name); link != links.end(); link = links.find(name)) name = link->second;
    return name;
  }
};

}  // namespace brakkon
