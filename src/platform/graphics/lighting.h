#pragma once

#include "platform/core/component.h"
#include "platform/core/listed.h"

namespace brakkon {

// The sun. It shines along its object's forward; the oldest live one lights the scene.
// With the defaults here and in Atmosphere, and a pitch of 50 to 60 degrees, a top face shows its own colour.
class DirectionalLight : public Component, public Listed<DirectionalLight> {
 public:
  DirectionalLight() : Listed(this) {}

  Color color = kWhite;
  float intensity = 1;
  // How much of the sun's light a shadow takes away, from 0 to 1.
  float shadowStrength = 0.8f;
};

// The air of the scene: `Engine::Get<Atmosphere>().background = ...`. It lasts across scenes.
struct Atmosphere : System {
  // What a face gets that is turned away from the sun.
  Color ambient{0.54f, 0.55f, 0.6f};
  // Shown where nothing is drawn.
  Color background = Hex(0x1c2545);
  // Solid things fade into the background between these distances ahead of the camera.
  float fogStart = 200;
  float fogEnd = 300;
  // How much darker the corners of the picture are, from 0 to 1.
  float vignette = 0.35f;
};

}  // namespace brakkon
