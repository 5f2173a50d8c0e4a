/*
 * Turns a pixel into a ray and projects a point on that ray back to the viewport, before and after
 * narrowing the window.
 */
#include "platform/graphics/camera.h"

#include <gtest/gtest.h>

#include "platform/core/input.h"

namespace brakkon {
namespace {

TEST(CameraTest, ARayLeadsBackToItsPixelAndANarrowWindowKeepsTheWidthInView) {
  Engine engine;
  const Camera& camera = NewObject("Camera").Add<Camera>();
  camera.Owner().SetPose({1, 20, -12}, Euler(55, 10, 0));
  const Ray ray = camera.ScreenRay({1280, 180});
  const Vec3 point = ray.origin + ray.direction * 15.0f;
  EXPECT_NEAR(camera.WorldToViewport(point).x, 1, 1e-4f);
  EXPECT_NEAR(camera.WorldToViewport(point).y, 0.25f, 1e-4f);

  // At half the width the vertical view doubles, so y moves from 0.25 below the centre to 0.125
  // below it.
  Engine::Get<Input>().screenSize = {640, 720};
  EXPECT_NEAR(camera.WorldToViewport(point).x, 1, 1e-4f);
  EXPECT_NEAR(camera.WorldToViewport(point).y, 0.375f, 1e-4f);
}

}  // namespace
}  // namespace brakkon
