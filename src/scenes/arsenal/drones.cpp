/*
 * Builds the three drones: a mesh for the body, a floating airframe that carries it, and a
 * controller that gets pointers to the guns and sounds. The controller sits on the root object and
 * the visible parts on the airframe below it, so height and hovering never change the root's own
 * position. The shape functions only describe meshes; the builders place the moving or glowing
 * parts to fit them, so numbers that appear in both must change together.
 */
#include "scenes/arsenal/drones.h"

#include "arsenal/abilities/minigun_drone_controller.h"
#include "arsenal/abilities/radiation_drone_controller.h"
#include "arsenal/abilities/scavenger_drone_controller.h"
#include "platform/core/animator.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "scenes/arsenal/flourishes.h"
#include "scenes/arsenal/gunfire.h"
#include "scenes/arsenal/palette.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

// Used for the barrels in the mesh and for the nodes that aim the shots, which keeps the two in
// step.
constexpr int kRadiationBarrelCount = 6;
// The hunters fly above their prey and shoot down at it.
constexpr float kGunPitch = 35;

void ShapeMinigunDrone(MeshBuilder& b) {
  b.Box({0.44f, 0.26f, 0.78f}, {.color = gear::kHull, .bevel = 0.07f, .taper = {0.8f, 0.8f}});
  b.Box({0.24f, 0.08f, 0.3f}, {.at = {0, 0.15f, 0.1f}, .color = palette::kGold, .glow = 0.7f, .bevel = 0.03f});
  b.Box({0.9f, 0.06f, 0.14f}, {.color = palette::kGunmetal});
  // The mirrored ducts lie 0.58 to either side, where BuildMinigunDrone puts the propellers.
  b.Tube(0.25f, 0.33f, 0.14f, {.at = {0.58f, 0.02f, 0}, .color = palette::kGold, .sides = 10, .mirror = true});
  b.Disc(0.25f, {.at = {0.58f, 0, 0}, .color = palette::kGunmetal, .sides = 10, .mirror = true});
  b.Wedge({0.06f, 0.24f, 0.3f}, {.at = {0, 0.22f, -0.3f}, .color = gear::kSteel});
  // A cylinder stands upright, so 90 degrees lay the gun forward and kGunPitch tips it down, in
  // line with the fire from AddNoseGun.
  b.Group({.at = {0, -0.14f, 0.25f}, .turn = {90 + kGunPitch, 0, 0}}, [&] {
    b.Around(3, [&] { b.Cylinder(0.04f, 0.55f, {.at = {0.06f, 0.2f, 0}, .color = palette::kGunmetal, .sides = 5}); });
    b.Cylinder(0.12f, 0.07f, {.at = {0, 0.38f, 0}, .color = gear::kSteel, .sides = 6});
  });
}

// A separate mesh, because the propellers spin while the hull does not.
void ShapePropeller(MeshBuilder& b) {
  b.Around(3, [&] { b.Box({0.08f, 0.02f, 0.23f}, {.at = {0, 0, 0.12f}, .color = gear::kHull}); });
}

void ShapeRadiationDrone(MeshBuilder& b) {
  b.Lathe({{0.15f, -0.22f}, {0.48f, -0.06f}, {0.48f, 0.04f}, {0.26f, 0.18f}, {0, 0.18f}}, {.color = gear::kHull});
  b.Dome(0.22f, {.at = {0, 0.16f, 0}, .color = gear::kLime, .glow = 1, .sides = 8});
  b.Around(kRadiationBarrelCount, [&] {
    b.Cylinder(0.08f, 0.3f, {.at = {0, 0, 0.52f}, .turn = {90, 0, 0}, .color = palette::kGunmetal, .sides = 6});
    b.Cylinder(0.095f, 0.07f, {.at = {0, 0, 0.68f}, .turn = {90, 0, 0}, .color = gear::kLime, .glow = 1, .sides = 6});
  });
}

void ShapeScavengerDrone(MeshBuilder& b) {
  b.Extrude({{0, 0.5f}, {0.42f, -0.3f}, {0, -0.14f}, {-0.42f, -0.3f}}, 0.1f,
            {.color = gear::kHull, .taper = {0.75f, 0.75f}});
  b.Box({0.14f, 0.1f, 0.3f}, {.at = {0, 0.08f, 0.05f}, .color = gear::kViolet, .glow = 1, .taper = {0.6f, 0.6f}});
  b.Box({0.06f, 0.14f, 0.36f}, {.at = {0.38f, 0, -0.18f}, .color = gear::kViolet, .glow = 0.5f, .mirror = true});
}

// The rules move a drone along the floor; this is the part of it that is seen in the air.
Object& AddAirframe(Object& drone, const Mesh& mesh, float height, const Material& material = {}) {
  // Starts inactive, so the airframe and everything added to the drone later stay hidden until
  // something activates it.
  drone.SetActive(false);
  Object& airframe = AddModel(drone, "Airframe", mesh, material, kUp * height).Owner();
  airframe.Add<SpringIn>();
  return airframe;
}

ParticleSystem& AddNoseGun(Object& airframe, Color color) {
  ParticleSystem& fire = AddTracerFire(airframe, {0, -0.35f, 0.62f}, color, 3);
  // Tips the tracers down by the same angle as the barrels, so they leave along the gun.
  fire.Owner().SetLocalRotation(Euler(kGunPitch, 0, 0));
  return fire;
}

}  // namespace

MinigunDroneController& BuildMinigunDrone(Object& parent) {
  constexpr float kHeight = 2;
  Object& object = parent.AddChild("MinigunDrone");
  auto& drone = object.Add<MinigunDroneController>();
  Object& airframe = AddAirframe(object, SharedMesh("MinigunDrone", ShapeMinigunDrone), kHeight);
  // Gets the same height as the airframe was placed at, so the two agree on where it floats.
  airframe.Add<Hover>(kHeight);
  // The side is both the sign of the offset and that of the spin, so the propellers turn in
  // opposite directions.
  for (float side : {-1.0f, 1.0f}) {
    // Both propellers ask for the same name and so share one mesh.
    const Mesh& propeller = SharedMesh("Propeller", ShapePropeller);
    AddModel(airframe, "Propeller", propeller, {.castsShadow = false}, {side * 0.58f, 0.06f, 0})
        .Owner()
        .Add<Spinner>(kUp * (side * 1500));
  }
  drone.fireFx = &AddNoseGun(airframe, palette::kFlame);
  drone.fireSfx = &AddSound(object, sound::kDroneShot);
  return drone;
}

RadiationDroneController& BuildRadiationDrone(Object& parent) {
  Object& object = parent.AddChild("RadiationDrone");
  auto& drone = object.Add<RadiationDroneController>();
  Object& airframe = AddAirframe(object, SharedMesh("RadiationDrone", ShapeRadiationDrone), 1);
  airframe.AddChild("Light", {0, 0.3f, 0}).Add<Halo>(gear::kLime.WithAlpha(0.5f), 1.2f);
  for (int i = 0; i < kRadiationBarrelCount; ++i) {
    Object& barrel = airframe.AddChild("Barrel");
    // With six barrels the nodes face 0, 60, 120 and so on up to 300 degrees. They sit at the
    // centre of the airframe and differ only in direction; as its children, they turn with it and
    // stay lined up with the barrels of the mesh.
    barrel.SetLocalRotation(Yaw(i * 360.0f / kRadiationBarrelCount));
    drone.barrelTransform.push_back(&barrel);
  }
  drone.fireSfx = &AddSound(object, sound::kSpreadDroneShot);
  return drone;
}

ScavengerDroneController& BuildScavengerDrone(Object& parent) {
  constexpr float kHeight = 1.6f;
  Object& object = parent.AddChild("ScavengerDrone");
  auto& drone = object.Add<ScavengerDroneController>();
  // It docks under the floor, from where it must not cast a shadow.
  Object& airframe =
      AddAirframe(object, SharedMesh("ScavengerDrone", ShapeScavengerDrone), kHeight, {.castsShadow = false});
  airframe.Add<Hover>(kHeight);
  airframe.AddChild("Exhaust", {0, 0, -0.25f}).Add<Halo>(gear::kViolet, 0.7f);
  // Uses the same gun mount as the minigun drone, in another colour, but gets no sound here.
  drone.fireFx = &AddNoseGun(airframe, gear::kViolet);
  return drone;
}

}  // namespace brakkon
