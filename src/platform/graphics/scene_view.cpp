/*
 * Works out once per picture what culling, projection and shading share: the camera's axes and
 * limits, and the light of the first live sun. Without a live sun the defaults stay, so there is
 * no sunlight and no shadow.
 */
#include "platform/graphics/scene_view.h"

#include "platform/graphics/lighting.h"

namespace brakkon {
namespace {

// Tops the default ambient light up to 1 on level faces under a sun 55 degrees high.
constexpr float kSunShare = 0.56f;
// Shadows stop growing when the sun is lower than this sine.
constexpr float kLowestSun = 0.25f;

}  // namespace

SceneView::SceneView(const Camera& camera, Vec2 pixelSize)
    : pixels(pixelSize),
      halfView(camera.HalfView(pixels.x / pixels.y)),
      viewProjection(camera.ViewProjection(pixels.x / pixels.y)),
      eye(camera.Owner().Position()),
      right(camera.Owner().Right()),
      up(camera.Owner().Up()),
      forward(camera.Owner().Forward()),
      nearPlane(camera.nearPlane),
      farPlane(camera.farPlane),
      ambient(Rgb(Engine::Get<Atmosphere>().ambient)) {
  const auto sun = std::ranges::find_if(DirectionalLight::All(), &DirectionalLight::IsLive);
  if (sun == DirectionalLight::All().end()) return;
  sunlight = Rgb((*sun)->color) * (*sun)->intensity * kSunShare;
  toSun = -(*sun)->Owner().Forward();
  shadowStrength = Clamp01((*sun)->shadowStrength);
  // This column is what a point gains per unit of height; its zero y flattens the world. With the
  // sun at 45 degrees, a point 2 units up lands 2 units away.
  toGround[1] = Vec4(-Horizontal(toSun) / std::max(toSun.y, kLowestSun), 0);
}

bool SceneView::Sees(Vec3 center, float radius) const {
  const float depth = Depth(center);
  if (depth + radius < nearPlane || depth - radius > farPlane) return false;
  const Vec2 aside = glm::abs(Vec2(glm::dot(center - eye, right), glm::dot(center - eye, up)));
  // The sides of the view are slanted, so a sphere reaches them from further off than its radius:
  // with a half view of 0.5, a depth of 10 and a radius of 1, the limit is about 6.12.
  const Vec2 limit = halfView * depth + radius * glm::sqrt(1.0f + halfView * halfView);
  return aside.x < limit.x && aside.y < limit.y;
}

Vec3 SceneView::ShadowTint() const {
  const Vec3 direct = sunlight * std::max(toSun.y, 0.0f);
  return 1.0f - shadowStrength * direct / glm::max(ambient + direct, Vec3(0.01f));
}

}  // namespace brakkon
