#pragma once

#include "platform/core/component.h"

namespace brakkon {

// A prop that is replaced by its broken version when its collider, on its own object, is tapped.
class destructible : public Component {
 public:
  Prefab destroyedVersion;

  void Update() override;

 private:
  bool IsTappedAt(Vec2 screenPoint) const;
};

}  // namespace brakkon
