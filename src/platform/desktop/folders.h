#pragma once

#include <string>

namespace brakkon {

// `resources` beside the executable, as in a build, else `../share/brakkon`, as when installed.
std::string FindResourceFolder();

// `brakkon` in $XDG_DATA_HOME, which is ~/.local/share unless it is set.
std::string FindPlayerFolder();

}  // namespace brakkon
