#pragma once

#include "platform/core/component.h"

namespace brakkon {

// A prop that is replaced by its broken version when it is tapped.
class destructible : public Component {
 public:
  Prefab destroyedVersion;

  void Break();
};

}  // namespace brakkon
