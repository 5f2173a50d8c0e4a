/*
 * Builds a tank whose special weapon is a steady beam, backed by a group of drones.
 * PhotonCruiserDesign hands out two shapes and a fitting function as pointers, and TankRig uses
 * the shapes before it calls the fitting. The fitting hangs the laser from the turret and the
 * drones from the root, and ties both to one weapon controller. After that the laser's body
 * particles lead: BeamLook checks in each LateUpdate whether they emit, and from that fades two
 * lines in or out and places the impact sparks.
 */
#include "arsenal/abilities/scavenger_drone_controller.h"
#include "arsenal/targeting.h"
#include "arsenal/weapons/laser_controller.h"
#include "arsenal/weapons/laser_tank_weapon_controller.h"
#include "data/user_config.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"
#include "scenes/arsenal/drones.h"
#include "scenes/layers.h"
#include "scenes/tanks/designs.h"

namespace brakkon {
namespace {

using namespace kit;

constexpr Color kCyan = Hex(0x4ff0ff);
// Measured from the turret's pivot. The glowing bead, its lamp and the origin of the laser share
// this point, so they move together.
constexpr Vec3 kFocus{0, kGunHeight, 0.98f};
// Across the arena from corner to corner.
constexpr float kBeamLength = 40;
// In the beam's local units: the hit box takes it as it is, while BeamLook multiplies it by the
// world scale, so an escort at 0.6 draws from a base of 0.54.
constexpr float kBeamWidth = 0.9f;
constexpr float kDroneSoundInterval = 0.05f;

// Draws the beam as far as the wall while its particles are emitted, and lets it swell and die away.
class BeamLook : public Component {
 public:
  const ParticleSystem* source = nullptr;
  LineRenderer* glow = nullptr;
  LineRenderer* core = nullptr;
  Object* impact = nullptr;

  // Without this, a beam switched off at full width would come back at that width instead of
  // swelling from nothing.
  void OnDisable() override { strength = 0; }

  void LateUpdate() override {
    constexpr float kSwellRate = 9;
    // At 9 per second the swell takes about 0.11 s from nothing to full, and the fade takes as
    // long. The lines therefore outlast the emission a little, while the impact stops with it.
    strength = Clamp01(strength + (source->IsEmitting() ? kSwellRate : -kSwellRate) * Time::Delta());
    glow->SetEnabled(strength > 0);
    core->SetEnabled(strength > 0);
    impact->SetActive(source->IsEmitting());
    // Clamp01 stops at exactly 0, so the comparison holds, and both lines are already disabled by
    // then.
    if (strength == 0) return;

    const Vec3 start = Owner().Position(), end = start + Owner().Forward() * DistanceToWall();
    // Swings the width between 0.88 and 1.12 of its size, about eight times a second.
    const float throb = 1 + 0.12f * static_cast<float>(std::sin(Time::Elapsed() * 50));
    const float width = kBeamWidth * Owner().WorldScale().x * strength * throb;
    glow->points = core->points = {start, Lerp(start, end, 0.5f), end};
    glow->style.width = width * 1.2f;
    core->style.width = width * 0.2f;
    impact->SetPosition(end);
  }

 private:
  // Finds how far the beam runs before it meets the nearest wall. For each floor axis, pace is the
  // share of a step forward that goes along it, and its sign picks the wall ahead. With a wall at
  // 10, a start at 4 and a pace of 0.5 the result is (10 - 4) / 0.5 = 12; with -0.5 it is (-10 -
  // 4) / -0.5 = 28.
  float DistanceToWall() const {
    float distance = kBeamLength;
    for (const Vec3& axis : {kRight, kForward}) {
      const float pace = glm::dot(Owner().Forward(), axis);
      // A beam parallel to a wall never meets it, and the division below would be by zero.
      if (pace == 0) continue;
      distance =
          std::min(distance, (std::copysign(WallDistance(axis), pace) - glm::dot(Owner().Position(), axis)) / pace);
    }
    // A start beyond the wall gives a negative distance, which would draw the beam backwards.
    return std::max(distance, 0.0f);
  }

  float strength = 0;
};

// Shapes one side; the mirrored group in ShapeHull supplies the other.
void ShapeWing(MeshBuilder& b, Color accent) {
  b.Extrude({{0.3f, 0.2f}, {1.05f, -0.62f}, {1.05f, -0.98f}, {0.3f, -0.74f}}, 0.07f,
            {.at = kUp * 0.62f, .color = kArmour, .bevel = 0.025f});
  b.Polygon({{0.56f, -0.22f}, {0.98f, -0.67f}, {0.98f, -0.78f}, {0.56f, -0.35f}},
            {.at = kUp * 0.66f, .color = accent, .glow = 0.8f});
  b.Group({.at = {1.03f, 0.6f, 0}, .turn = {0, 0, -24}}, [&] {
    Profile(b, {{-0.56f, 0}, {-1, 0}, {-1.2f, 0.42f}, {-1.02f, 0.42f}}, 0.05f, {.color = accent});
  });
  Sleeve(b, 0.15f, -1.08f, -0.8f, {.at = {0.22f, 0.45f, 0}, .color = kSteel, .bevel = 0.03f, .sides = 8});
  // Lies 0.005 behind the sleeve's rear end, so that the two faces don't coincide. The rear lamps
  // in FitLaserAndDrones repeat this x and y and have to follow if the engine moves.
  b.Disc(0.1f, {.at = {0.22f, 0.45f, -1.085f}, .turn = -kLengthwise, .color = accent, .glow = 1, .sides = 8});
}

void ShapeHull(MeshBuilder& b, const Chassis& chassis) {
  Fenders(b, chassis);
  b.Extrude({{0.12f, 1.42f}, {0.43f, 0.6f}, {0.43f, -0.92f}, {-0.43f, -0.92f}, {-0.43f, 0.6f}, {-0.12f, 1.42f}}, 0.2f,
            {.at = kUp * 0.28f, .color = kArmour, .bevel = 0.04f});
  b.Extrude({{0.11f, 1.36f}, {0.43f, 0.58f}, {0.43f, -0.9f}, {-0.43f, -0.9f}, {-0.43f, 0.58f}, {-0.11f, 1.36f}}, 0.3f,
            {.at = kUp * 0.51f, .color = kArmour, .taper = {0.92f, 0.62f}, .lean = {0, -0.26f}});
  b.Beam({0, 0.385f, 1.28f}, {0, 0.645f, 0.6f}, 0.06f, {.color = chassis.accent, .glow = 1});
  b.Beam({0.17f, 0.29f, 1.3f}, {0.33f, 0.29f, 0.88f}, 0.05f, {.color = chassis.accent, .glow = 1, .mirror = true});
  b.Group({.mirror = true}, [&] { ShapeWing(b, chassis.accent); });
}

void ShapeTurret(MeshBuilder& b, const Chassis& chassis) {
  Race(b, 0.33f);
  b.Extrude({{0.2f, 0.62f}, {0.42f, 0.05f}, {0.34f, -0.52f}, {-0.34f, -0.52f}, {-0.42f, 0.05f}, {-0.2f, 0.62f}}, 0.34f,
            {.at = kUp * 0.22f, .color = kArmour, .bevel = 0.035f, .taper = {0.66f, 0.66f}, .lean = {0, -0.1f}});
  b.Dome(0.16f, {.at = {0, 0.37f, 0.06f}, .scale = {0.9f, 0.8f, 1.6f}, .color = kGlass, .glow = 0.4f, .sides = 8});
  Profile(b, {{-0.12f, 0.36f}, {-0.44f, 0.36f}, {-0.52f, 0.52f}, {-0.28f, 0.52f}}, 0.06f, {.color = kArmour});
  Profile(b, {{-0.28f, 0.52f}, {-0.52f, 0.52f}, {-0.72f, 0.88f}, {-0.6f, 0.88f}}, 0.06f, {.color = chassis.accent});
  b.Extrude({{0.16f, 0.2f}, {0.36f, 0.2f}, {0.34f, 0.8f}, {0.17f, 1.5f}, {0.13f, 1.3f}, {0.19f, 0.85f}}, 0.13f,
            {.at = kUp * kGunHeight, .color = chassis.accent, .bevel = 0.02f, .mirror = true});
  Sleeve(b, 0.09f, 0.4f, 0.82f, {.at = kUp * kGunHeight, .color = kIron, .taper = {0.6f, 0.6f}, .sides = 8});
  b.Sphere(0.1f, {.at = kFocus, .color = Hex(0xd8fcff), .glow = 1, .sides = 8});
}

// The source has to outlive the look, which keeps a bare pointer to it and reads it every frame.
void AddBeamLook(Object& beam, const ParticleSystem& source) {
  auto& look = beam.Add<BeamLook>();
  look.source = &source;
  look.glow = &beam.Add<LineRenderer>(LineStyle{.color = Hex(0x2fc8ff)});
  look.core = &beam.Add<LineRenderer>(LineStyle{.color = Hex(0xeaffff), .glowing = false});
  look.impact = &beam.AddChild("Impact");
  look.impact->SetActive(false);
  look.impact->Add<Halo>(kCyan, 2.4f);
  // BeamLook never plays these sparks itself: activating the impact object starts them through
  // playOnEnable.
  AddParticles(*look.impact, {.kind = ParticleKind::Spark,
                              .rate = 40,
                              .loop = true,
                              .playOnEnable = true,
                              .life = {0.15f, 0.3f},
                              .speed = {5, 11},
                              .drag = 4,
                              .size = 0.14f,
                              .color = kWhite,
                              .endColor = kCyan});
}

LaserController& BuildLaser(Object& turret) {
  Object& beam = turret.AddChild("Laser", kFocus);
  auto& laser = beam.Add<LaserController>();
  // Undoes the model's scale, so that the beam spans 40 world units on either kind of tank. For an
  // escort at 0.6 the local length is 40 / 0.6, about 66.7.
  const float length = kBeamLength / beam.WorldScale().z;
  // A box is placed by its centre, so it moves forward by half its length to begin at the focus.
  // Unlike the drawn lines, it is built without regard to the wall.
  laser.localCollider = &beam.Add<Collider>(
      ColliderOptions{.layer = Layer::PlayerShot, .center = kForward * (length / 2), .size = {kBeamWidth, 2, length}});
  laser.laserSfx = &AddSound(beam, sound::kLaserBeam);
  laser.laserChagingFx = &AddParticles(
      beam, {.rate = 20, .loop = true, .life = 0.1f, .size = {1.4f, 2}, .color = kCyan.WithAlpha(0.7f), .local = true});
  // Hangs from the charging emitter's own object, since the controller is given a pointer to that
  // emitter and none to the ring.
  AddParticles(laser.laserChagingFx->Owner(), {.kind = ParticleKind::Ring,
                                               .rate = 6,
                                               .loop = true,
                                               .life = 0.25f,
                                               .size = 2,
                                               .endSize = 0.1f,
                                               .color = kCyan,
                                               .fadeIn = 0.5f,
                                               .fadeOut = 0.1f,
                                               .local = true});
  laser.laserBodyFx = &AddParticles(beam, {.kind = ParticleKind::Spark,
                                           .rate = 45,
                                           .loop = true,
                                           .life = {0.15f, 0.3f},
                                           .shape = EmitterShape::Cone,
                                           .radius = 0.4f,
                                           .angle = 2,
                                           .speed = {20, 34},
                                           .size = 0.12f,
                                           .stretch = 0.03f,
                                           .color = kCyan,
                                           .local = true});
  // The body particles double as the on and off signal of the drawn beam, so they have to loop for
  // as long as it should show.
  AddBeamLook(beam, *laser.laserBodyFx);
  return laser;
}

void FitLaserAndDrones(TankRig& rig) {
  rig.AddLamp(rig.turret, kFocus, kCyan.WithAlpha(0.6f), 0.8f);
  for (const float x : {-0.22f, 0.22f}) rig.AddLamp(rig.body, {x, 0.45f, -1.14f}, kCyan.WithAlpha(0.6f), 0.6f);

  // Sits under the unscaled root, so it neither shrinks with an escort's model nor turns with the
  // turret, as the laser does.
  Object& ship = rig.root.AddChild("Hangar");
  auto& weapon = rig.AddSpecial<LaserTankWeaponController>(ship);
  weapon.laser = &BuildLaser(rig.turret);
  weapon.scavengerDroneSfx.source = &AddSound(ship, sound::kScavengerShot);
  weapon.scavengerDroneSfx.interval = kDroneSoundInterval;
  // The count is read once, while the tank is built; at zero the weapon simply keeps an empty
  // list.
  for (int i = 0; i < UserConfig::Instance->scavengerDroneCount; ++i) {
    ScavengerDroneController& drone = BuildScavengerDrone(ship);
    // An escort's drones join the list below like the others, but get no link back to the weapon.
    if (!rig.isEscort) drone.laserWeapon = &weapon;
    weapon.scavengerDroneList.push_back(&drone);
  }
}

}  // namespace

TankDesign PhotonCruiserDesign() {
  return {.type = TankType::PhotonCruiser,
          .name = "PhotonCruiser",
          .chassis = {.accent = kCyan, .hullWidth = 0.84f, .length = 1.6f, .treadWidth = 0.3f},
          .hull = ShapeHull,
          .turret = ShapeTurret,
          .muzzle = 1.3f,
          .shot = sound::kGunEnergy,
          .fit = FitLaserAndDrones};
}

}  // namespace brakkon
