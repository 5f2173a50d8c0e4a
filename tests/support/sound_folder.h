#pragma once

#include "support/fixtures.h"

namespace brakkon {

// Where the build has baked the sounds.
inline std::string SoundFolder() {
  std::string folder = FixturePath("");
  return folder.erase(folder.rfind("fixtures")) + "resources/sounds";
}

}  // namespace brakkon
