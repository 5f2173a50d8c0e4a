/*
 * Finds fixtures beside the running executable, through Linux's /proc, whatever the working
 * directory.
 */
#include "support/fixtures.h"

#include <filesystem>

namespace brakkon {

std::string FixturePath(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "fixtures" / name;
}

}  // namespace brakkon
