#pragma once

#include "platform/graphics/camera.h"

namespace brakkon {

// What holds for the whole of one picture: the camera's view and the light.
struct SceneView {
  SceneView() = default;
  SceneView(const Camera& camera, Vec2 pixelSize);

  Vec4 Project(Vec3 world) const { return viewProjection * Vec4(world, 1); }
  Vec2 ToPixels(Vec4 clip) const { return (Vec2(clip) / clip.w + 1.0f) * pixels / 2.0f; }
  // The distance ahead of the camera.
  float Depth(Vec3 world) const { return glm::dot(world - eye, forward); }
  float PixelsPerUnit(float depth) const { return pixels.y / (2 * halfView.y * depth); }
  // The depth buffer's value, from -1 to 1, at a distance ahead.
  float BufferDepth(float depth) const {
    return (farPlane + nearPlane - 2 * farPlane * nearPlane / std::max(depth, nearPlane)) / (farPlane - nearPlane);
  }
  // Whether any of a sphere may be in view.
  bool Sees(Vec3 center, float radius) const;
  // What multiplies the colour of level ground in full shadow.
  Vec3 ShadowTint() const;

  Vec2 pixels{16, 9};
  Vec2 halfView;
  Mat4 viewProjection;
  Vec3 eye;
  Vec3 right;
  Vec3 up;
  Vec3 forward;
  float nearPlane = 0;
  float farPlane = 0;

  Vec3 ambient;
  // What a face gets on top of that when it is turned straight to the sun.
  Vec3 sunlight = kZero;
  Vec3 toSun = kUp;
  float shadowStrength = 0;
  // Lays the world flat on y = 0 along the sun's rays.
  Mat4 toGround{1};
};

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

}  // namespace brakkon
