#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/listed.h"

namespace brakkon {

class Painter;
struct SceneView;

// A bold, outlined label centred on its object. It stands upright, over the scene and under the interface.
class WorldText : public Component, public Listed<WorldText> {
 public:
  WorldText() : Listed(this) {}

  std::string text;
  // The font's size in world units, times the object's world scale: 0.8 units at a scale of 0.1.
  float size = 8;
  Color color = kWhite;
  Color outlineColor = Hex(0x10142a);
};

// Draws the live ones, far to near.
void DrawWorldTexts(const SceneView& view, Painter& painter);

}  // namespace brakkon
