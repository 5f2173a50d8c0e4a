/*
 * Serves resource texts from memory where a replacement is set, and from the folder otherwise.
 */
#include "platform/storage/resources.h"

#include <filesystem>
#include <stdexcept>

#include "platform/storage/read_file.h"

namespace brakkon {

bool Resources::Exists(const std::string& path) const {
  std::error_code error;
  // The error argument keeps a failed lookup from throwing; the file then counts as absent.
  return replaced_.contains(path) || std::filesystem::is_regular_file(FullPath(path), error);
}

std::string Resources::ReadText(const std::string& path) const {
  if (const auto found = replaced_.find(path); found != replaced_.end()) return found->second;
  std::optional<std::string> content = ReadFile(FullPath(path));
  if (!content) throw std::runtime_error("Cannot read the resource " + FullPath(path));
  return std::move(*content);
}

}  // namespace brakkon
