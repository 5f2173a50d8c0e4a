/*
 * Reads a file whole in one step, after its size is known to be within the limit.
 */
#include "platform/storage/read_file.h"

#include <filesystem>
#include <fstream>

namespace brakkon {

std::optional<std::string> ReadFile(const std::string& path, std::size_t maxSize) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > maxSize) return std::nullopt;

  std::string content(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // Fails too when the file could not be opened or has shrunk since.
  if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

}  // namespace brakkon
