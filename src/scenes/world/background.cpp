#include "scenes/world/background.h"

#include "battle/in_game_manager.h"
#include "platform/core/random.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/mesh_renderer.h"
#include "scenes/world/crates.h"

namespace brakkon {
namespace {

constexpr Vec2 kArena{InGameManager::kMapWidth, InGameManager::kMapHeight};
constexpr float kTile = 3;
constexpr float kJoint = 0.065f;
constexpr Vec3 kWallBlock{2.92f, 1, 1.2f};
// Everything is inside the haze by here.
constexpr float kHorizon = 90;
// The band around the walls that the camera can reach.
constexpr Vec2 kSceneryReach{38, 30};
constexpr float kScenerySpacing = 4.4f;
constexpr float kSceneryGap = 3.6f;

// The tile fades into the joint's colour at its rim. A joint with edges of its own would flicker in the distance.
void ShapeTile(MeshBuilder& b, Vec2 centre, Color face, Color joint) {
  constexpr std::array kCorners{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)};
  const auto outer = [&](int corner) { return centre + kCorners[corner % 4] * (kTile / 2); };
  const auto inner = [&](int corner) { return centre + kCorners[corner % 4] * (kTile / 2 - kJoint); };
  const auto shapes = [&] {
    b.Polygon({inner(0), inner(1), inner(2), inner(3)});
    for (int side = 0; side < 4; ++side) b.Polygon({outer(side), outer(side + 1), inner(side + 1), inner(side)});
  };
  b.Adjust(shapes, [&](MeshVertex& vertex) {
    vertex.color = std::abs(vertex.position.x - centre.x) < kTile / 2 ? face : joint;
  });
}

// The pieces lie side by side, never on top of each other: without a graphics card every covered pixel costs time.
void ShapeFloor(MeshBuilder& b, const Landscape& landscape) {
  const glm::ivec2 tiles = kArena * 2.0f / kTile;
  for (int column = 0; column < tiles.x; ++column) {
    for (int row = 0; row < tiles.y; ++row) {
      const Color face = (column + row) % 2 ? landscape.floor : landscape.otherFloor;
      ShapeTile(b, (Vec2(column, row) + 0.5f) * kTile - kArena, face, landscape.otherFloor.Shaded(0.87f));
    }
  }
  // The pad on which every wave begins.
  const Color paint = Lerp(landscape.floor, landscape.lamp, 0.16f);
  b.Ring(1.55f, 1.66f, {.at = {0, 0.004f, 0}, .color = paint, .sides = 40});
  b.Around(4, [&] { b.Polygon({{-0.2f, 1.85f}, {0, 2.1f}, {0.2f, 1.85f}}, {.at = {0, 0.004f, 0}, .color = paint}); });
}

void ShapeGround(MeshBuilder& b, const Landscape& landscape) {
  // It starts under the walls, and is cut into cells so that the haze and the vignette have corners to work on.
  const Vec2 inner = kArena - kJoint;
  const auto cuts = [](float edge) {
    return std::array{-kHorizon, -45.0f, -30.0f, -20.0f, -edge, -6.0f, 6.0f, edge, 20.0f, 30.0f, 45.0f, kHorizon};
  };
  const auto xs = cuts(inner.x);
  const auto zs = cuts(inner.y);
  for (size_t i = 1; i < xs.size(); ++i) {
    for (size_t j = 1; j < zs.size(); ++j) {
      const Vec3 centre{(xs[i - 1] + xs[i]) / 2, -0.01f, (zs[j - 1] + zs[j]) / 2};
      if (std::abs(centre.x) < inner.x && std::abs(centre.z) < inner.y) continue;
      b.Plane({xs[i] - xs[i - 1], zs[j] - zs[j - 1]}, {.at = centre, .color = landscape.ground});
    }
  }
}

void AddWalls(Object& background, const Landscape& landscape) {
  const Mesh& block = SharedMesh(landscape.name + "Wall", [&](MeshBuilder& b) {
    b.Box(kWallBlock,
          {.at = kUp * kWallBlock.y / 2.0f, .color = landscape.wall, .bevel = 0.09f, .taper = {0.98f, 0.88f}});
    b.Group({.at = kUp * kWallBlock.y}, [&] { landscape.dressWall(b); });
  });
  const Mesh& tower = SharedMesh(landscape.name + "Tower", [&](MeshBuilder& b) {
    b.Box({1.7f, 1.5f, 1.7f},
          {.at = {0, 0.75f, 0}, .color = landscape.wall.Shaded(0.92f), .bevel = 0.14f, .taper = {0.86f, 0.86f}});
    b.Box({0.7f, 0.4f, 0.7f}, {.at = {0, 1.68f, 0}, .color = landscape.lamp, .glow = 0.85f, .taper = {0.6f, 0.6f}});
  });

  for (int side = 0; side < 4; ++side) {
    const Quat turn = Yaw(90.0f * side);
    const Vec2 half = side % 2 ? Vec2(kArena.y, kArena.x) : kArena;
    const auto place = [&](const Mesh& mesh, float x, float z) {
      AddModel(background, "Wall", mesh, {}, turn * Vec3(x, 0, z)).Owner().SetLocalRotation(turn);
    };
    for (float x = kTile / 2 - half.x; x < half.x; x += kTile) place(block, x, half.y + kWallBlock.z / 2);
    place(tower, half.x + 0.75f, half.y + 0.75f);
  }
}

void AddScenery(Object& background, const Landscape& landscape) {
  std::vector<const Mesh*> choices;
  for (const Scenery& kind : landscape.scenery) {
    choices.insert(choices.end(), kind.weight, &SharedMesh(landscape.name + kind.name, kind.build));
  }
  // A landscape always looks the same.
  RandomStream random(landscape.name.front());
  for (float x = -kSceneryReach.x; x <= kSceneryReach.x; x += kScenerySpacing) {
    for (float z = -kSceneryReach.y; z <= kSceneryReach.y; z += kScenerySpacing) {
      const Vec3 place = Vec3(x, 0, z) + Horizontal(random.OnUnitSphere()) * (kScenerySpacing * 0.4f);
      const float gap = std::max(std::abs(place.x) - kArena.x, std::abs(place.z) - kArena.y);
      if (gap < kSceneryGap || !random.Chance(gap < 10 ? 0.8f : 0.5f)) continue;
      Object& prop = AddModel(background, "Scenery", *random.Pick(choices), {}, place).Owner();
      prop.SetLocalRotation(Yaw(random.Range(0.0f, 360.0f)));
      // Smaller near the walls, so that nothing leans into the view of the arena.
      prop.SetLocalScale(Vec3(random.Range(0.8f, 1.2f) * Lerp(0.75f, 1.5f, (gap - kSceneryGap) / 10)));
    }
  }
}

}  // namespace

void BuildBackground(Object& background, const Landscape& landscape) {
  background.name = landscape.name;
  Atmosphere& air = Engine::Get<Atmosphere>();
  air.background = landscape.haze;
  air.fogStart = 30;
  air.fogEnd = 62;

  const Material receiver{.castsShadow = false, .receivesShadow = true};
  AddModel(background, "Floor", SharedMesh(landscape.name + "Floor", [&](MeshBuilder& b) { ShapeFloor(b, landscape); }),
           receiver);
  AddModel(background, "Ground",
           SharedMesh(landscape.name + "Ground", [&](MeshBuilder& b) { ShapeGround(b, landscape); }), receiver);
  AddWalls(background, landscape);
  AddScenery(background, landscape);
  AddCrates(background);
}

}  // namespace brakkon
