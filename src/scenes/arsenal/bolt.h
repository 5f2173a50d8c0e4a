#pragma once

#include "platform/core/color.h"

namespace brakkon {

class Object;

struct BoltStyle {
  Color color = Hex(0x7fd4ff);
  float width = 0.35f;
  // How far it strays from the straight line.
  float jitter = 0.35f;
  int segments = 10;
};

// Adds a child to `parent` that, while it is active, draws flickering lightning from one object to the other.
// Nothing is drawn while the two are in the same place.
Object& BuildBolt(Object& parent, Object& start, Object& end, const BoltStyle& style = {});

}  // namespace brakkon
