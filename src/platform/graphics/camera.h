#pragma once

#include "platform/core/component.h"
#include "platform/core/listed.h"

namespace brakkon {

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

// Shows the world in perspective, looking along its object's forward.
class Camera : public Component, public Listed<Camera> {
 public:
  // A window narrower than this sees more above and below instead of less to the sides.
  static constexpr float kDesignAspect = 16.0f / 9;

  Camera() : Listed(this) {}

  // The oldest live camera, which is the one that is drawn; null without one.
  static Camera* Main();

  // Vertical, in degrees.
  float fieldOfView = 45;
  float nearPlane = 0.5f;
  float farPlane = 300;

  // From the world to clip space, for a picture of that width over height.
  Mat4 ViewProjection(float aspect) const;
  // Half the width and height of what is in view one unit ahead.
  Vec2 HalfView(float aspect) const;

  // x and y run from 0 to 1 across the screen, from its bottom left; z is the distance ahead, negative behind.
  Vec3 WorldToViewport(Vec3 world) const;
  // Through a point given in pixels from the bottom left corner of the screen.
  Ray ScreenRay(Vec2 pixel) const;
};

}  // namespace brakkon
