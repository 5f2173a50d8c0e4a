/*
 * Builds one World object and hangs the camera rig, the sun and four wall colliders under it. The
 * camera controller and the game manager receive pointers to bare anchor objects, so views and
 * tank places are held as poses in the scene. No landscape is drawn here: each goes into
 * fx.stagePrefab as a function that fills a background object when called.
 */
#include "scenes/world/world.h"

#include "battle/day_night_controller.h"
#include "battle/fx_manager.h"
#include "battle/in_game_manager.h"
#include "platform/core/camera_shaker.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/lighting.h"
#include "platform/physics/collider.h"
#include "scenes/layers.h"
#include "scenes/world/background.h"

namespace brakkon {
namespace {

constexpr float kFieldOfView = 42;
// The tank rests facing +z, so the lobby looks at it from there, a little from the sunny side.
constexpr float kLobbyYaw = 158;

Object* Anchor(Object& parent, std::string name, Vec3 position, Quat rotation = kNoRotation) {
  Object& anchor = parent.AddChild(std::move(name), position);
  anchor.SetLocalRotation(rotation);
  return &anchor;
}

struct View {
  Vec3 focus = kZero;
  float distance;
  float pitch;
  float yaw = 0;
};

Object* CameraAnchor(Object& parent, std::string name, const View& view) {
  const Quat rotation = Euler(view.pitch, view.yaw, 0);
  // Steps back from the focus along the view's own forward direction, so the camera always looks
  // straight at the focus. For BattleView, pitch 55 and distance 25.5 put it about 20.9 off the
  // focus in height and 14.6 along the ground.
  return Anchor(parent, std::move(name), view.focus - rotation * kForward * view.distance, rotation);
}

void BuildCamera(Object& world) {
  Object& rig = world.AddChild("CameraRig");
  auto& controller = rig.Add<InGameCameraController>();
  // The anchors hang under the world and not under the rig, so moving the rig leaves them in
  // place.
  controller.inGameAngleAnchor =
      CameraAnchor(world, "BattleView", {.focus = {0, 0, -0.6f}, .distance = 25.5f, .pitch = 55});
  controller.lobbyAngleAnchor =
      CameraAnchor(world, "LobbyView", {.focus = {0, 0.45f, 0}, .distance = 7, .pitch = 20, .yaw = kLobbyYaw});
  controller.shopAngleAnchor =
      CameraAnchor(world, "ShowroomView", {.focus = {1.9f, 0.35f, 0}, .distance = 8.2f, .pitch = 23, .yaw = 24});
  // The lobby anchor must exist by now, since the rig starts in its pose.
  rig.SetPose(controller.lobbyAngleAnchor->Position(), controller.lobbyAngleAnchor->Rotation());

  Object& eye = rig.AddChild("Camera");
  eye.Add<Camera>().fieldOfView = kFieldOfView;
  eye.Add<CameraShaker>();
}

// The night is blue rather than dark, and the sun stays high, so that no hour is harder to play in.
void BuildDayCycle(Object& world) {
  Object& sun = world.AddChild("Sun");
  auto& cycle = sun.Add<DayNightController>();
  cycle.dirLight = &sun.Add<DirectionalLight>();
  cycle.lightInfo_00 = {Hex(0xb4c8ff), {58, 100, 0}, 0.85f, 0.7f, {0.47f, 0.49f, 0.62f}};
  cycle.lightInfo_06 = {Hex(0xffe0cf), {48, 85, 0}, 1.05f, 0.8f, {0.54f, 0.52f, 0.6f}};
  cycle.lightInfo_12 = {kWhite, {56, 62, 0}, 1, 0.85f, {0.54f, 0.55f, 0.6f}};
  cycle.lightInfo_18 = {Hex(0xffcf9e), {46, 40, 0}, 1.1f, 0.85f, {0.54f, 0.5f, 0.58f}};
  cycle.dayNightCycleMinute = 12;
  cycle.cycleNormalizeTime = 0.42f;
}

// Every background draws its own walls over these.
void BuildWalls(Object& world) {
  constexpr float kThickness = 4;
  constexpr float kHeight = 8;
  // The map constants reach from the centre to a wall's inner face, so the outer size adds one
  // thickness on each side.
  constexpr Vec3 kOuterSize{2 * (InGameManager::kMapWidth + kThickness), kHeight,
                            2 * (InGameManager::kMapHeight + kThickness)};
  for (const int axis : {0, 2}) {
    for (const float side : {-1.0f, 1.0f}) {
      Vec3 position = kZero;
      Vec3 size = kOuterSize;
      // Puts the wall's centre half a thickness beyond the map edge: with thickness 4 it lies at
      // kMapWidth + 2. The other horizontal size stays at the full outer length, so the walls
      // overlap at the corners and leave no gap.
      position[axis] = side * (kOuterSize[axis] - kThickness) / 2;
      size[axis] = kThickness;
      world.AddChild("Wall", position)
          .Add<Collider>(ColliderOptions{.layer = Layer::Wall, .size = size, .solid = true});
    }
  }
}

}  // namespace

void BuildWorld(InGameManager& game, FxManager& fx) {
  Object& world = NewObject("World");
  BuildCamera(world);
  BuildDayCycle(world);
  BuildWalls(world);

  game.bgAnchor = &world.AddChild("Background");
  game.defaultTankAnchor = Anchor(world, "TankAnchor", kZero);
  game.shopTankAnchor = Anchor(world, "ShowroomTankAnchor", kZero, Yaw(150));
  // The offsets are turned by the lobby yaw, which places the escorts 2.3 to either side of the
  // main tank as the lobby camera sees it, and 0.9 farther away.
  game.subTankDefaultAnchor = {Anchor(world, "FirstEscortAnchor", Yaw(kLobbyYaw) * Vec3(-2.3f, 0, 0.9f)),
                               Anchor(world, "SecondEscortAnchor", Yaw(kLobbyYaw) * Vec3(2.3f, 0, 0.9f), Yaw(-25))};

  for (const Landscape& landscape : {Citadel(), Forest(), Canyon(), Glacier(), Foundry()}) {
    // The landscape is captured by copy, because the list it comes from is gone after the loop.
    // The order of the list sets the index in stagePrefab.
    fx.stagePrefab.push_back([landscape](Object& background) { BuildBackground(background, landscape); });
  }
}

}  // namespace brakkon
