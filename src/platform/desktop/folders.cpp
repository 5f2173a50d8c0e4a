/*
 * Works out where the game reads its resources and where it keeps the player's files, from the
 * executable's place and the environment. Neither function creates a folder.
 */
#include "platform/desktop/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace brakkon {
namespace {

namespace fs = std::filesystem;

fs::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // An unset variable gives a null pointer, from which no path can be made.
  return value ? value : "";
}

// The password database helps out when HOME is unset or relative.
fs::path FindHome() {
  if (const fs::path home = PathFromEnvironment("HOME"); home.is_absolute()) return home;
  if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
  throw std::runtime_error("There is no folder for the saves: set HOME or XDG_DATA_HOME");
}

}  // namespace

std::string FindResourceFolder() {
  // The link leads to the real executable, whatever the working folder. From /usr/bin, the
  // installed resources are in /usr/share/brakkon.
  const fs::path executableFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path built = executableFolder / "resources";
  const fs::path installed = executableFolder.parent_path() / "share" / "brakkon";
  if (fs::is_directory(built)) return built;
  if (fs::is_directory(installed)) return installed;
  throw std::runtime_error("The game's resources are neither in " + built.string() + " nor in " + installed.string());
}

std::string FindPlayerFolder() {
  const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored. The home folder is looked up only then, so a missing one
  // does no harm otherwise.
  return (dataHome.is_absolute() ? dataHome : FindHome() / ".local" / "share") / "brakkon";
}

}  // namespace brakkon
