/*
 * Converts between the world and the screen. The matrix, the viewport position and the ray take
 * their extents from the same half view, so they agree on what a pixel shows.
 */
#include "platform/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/input.h"

namespace brakkon {
namespace {

float ScreenAspect() {
  const Vec2 size = glm::max(ScreenSize(), Vec2(1));
  return size.x / size.y;
}

}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : All()) {
    if (camera->IsLive()) return camera;
  }
  return nullptr;
}

Vec2 Camera::HalfView(float aspect) const {
  // At an aspect of 4:3 the factor is 4/3: the half height grows by a third and the half width
  // stays as it is at 16:9.
  const float halfHeight = std::tan(Radians(fieldOfView) / 2) * std::max(1.0f, kDesignAspect / aspect);
  return {halfHeight * aspect, halfHeight};
}

Mat4 Camera::ViewProjection(float aspect) const {
  const Vec2 half = HalfView(aspect) * nearPlane;
  return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) *
         glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  constexpr float kLeastDepth = 1e-4f;
  const Vec3 seen = glm::conjugate(Owner().Rotation()) * (world - Owner().Position());
  // Keeps the division finite for points level with the eye, and keeps the sign of those behind.
  const float depth = std::copysign(std::max(std::abs(seen.z), kLeastDepth), seen.z);
  return {Vec2(seen) / (HalfView(ScreenAspect()) * depth) * 0.5f + 0.5f, seen.z};
}

Ray Camera::ScreenRay(Vec2 pixel) const {
  const Vec2 ahead = (pixel / glm::max(ScreenSize(), Vec2(1)) * 2.0f - 1.0f) * HalfView(ScreenAspect());
  return {Owner().Position(), Normalize(Owner().Rotation() * Vec3(ahead, 1))};
}

}  // namespace brakkon
