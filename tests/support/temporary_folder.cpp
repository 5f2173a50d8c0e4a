/*
 * Creates a uniquely named folder under the system's temporary directory and removes it again in
 * the destructor.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace brakkon {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "brakkon-XXXXXX") {
  // `mkdtemp` replaces the six X's in place, so `path_` then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  // Takes the error in place of an exception, which must not leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace brakkon
