/*
 * Builds a heavy tank with twin guns, and a second version of it that adds two racks of missiles,
 * together with the missile they fire. The Mk2 starts as a copy of the first design and differs in
 * its colour and its `fit`. That step, FitMissilePod, hangs the racks on the turret and the lids
 * on the racks, then gives the pod controller its anchor, sound, animator and tubes. TubeMouth
 * places both the drawn missiles and the tubes, so the two agree.
 */
#include "arsenal/weapons/swarm_missile_controller.h"
#include "arsenal/weapons/swarm_missile_pod_controller.h"
#include "platform/core/animator.h"
#include "platform/graphics/mesh_renderer.h"
#include "scenes/effects/recipes.h"
#include "scenes/palette.h"
#include "scenes/tanks/designs.h"
#include "scenes/tanks/projectile_parts.h"

namespace brakkon {
namespace {

using namespace kit;

constexpr Color kRed = palette::kAlert;
// Used for the drawn barrels as well as for the design's `twinOffset`, as kMuzzle is for their
// length, so that the mesh and the design cannot drift apart.
constexpr float kTwinOffset = 0.17f;
constexpr float kMuzzle = 1.4f;

// The racks turn about an axle across the turret.
constexpr Vec3 kRackAxle{0, 0.56f, -0.3f};
// Size and centre are measured from the axle, the origin of the Racks part, and describe the right
// rack. Its front comes to 0.1 + 0.28 = 0.38.
constexpr Vec3 kRackSize{0.42f, 0.32f, 0.56f};
constexpr Vec3 kRackCenter{0.62f, 0.04f, 0.1f};
constexpr float kRackFront = kRackCenter.z + kRackSize.z / 2;

Chassis HeavyChassis(Color accent) {
  return {.accent = accent, .hullWidth = 1, .length = 2.04f, .treadWidth = 0.46f, .treads = 2, .wheels = 3};
}

void ShapeTurret(MeshBuilder& b, const Chassis& chassis) {
  Turret(b, {1.04f, 0.46f, 1.04f}, chassis.accent);
  Hatch(b, {0, 0.51f, -0.08f}, chassis.accent);
  Antenna(b, {-0.24f, 0.3f, -0.56f}, 0.6f, chassis.accent);
  b.Box({0.72f, 0.32f, 0.22f}, {.at = {0, kGunHeight + 0.01f, 0.44f}, .color = kPanel, .bevel = 0.05f});
  b.Box({0.34f, 0.05f, 0.06f}, {.at = {0, 0.45f, 0.33f}, .color = kGlass, .glow = 0.5f});
  for (const float x : {-kTwinOffset, kTwinOffset}) {
    Cannon(b, {.accent = chassis.accent, .radius = 0.095f, .back = 0.48f, .muzzle = kMuzzle, .x = x});
  }
}

void ShapeHull(MeshBuilder& b, const Chassis& chassis) {
  Hull(b, chassis);
  // Tusks.
  b.Cone(0.075f, 0.3f,
         {.at = {0.38f, 0.36f, chassis.length / 2 + 0.1f},
          .turn = {72, 0, 0},
          .color = kArmour,
          .sides = 6,
          .mirror = true});
}

// The mouth of one of the right rack's six tubes.
Vec3 TubeMouth(int i) {
  // Three columns in two rows, the upper one first. Tube 0 is at (0.495, 0.11), and tube 4 at
  // (0.62, -0.03), the middle of the lower row.
  return {kRackCenter.x + (i % 3 - 1) * 0.125f, kRackCenter.y + (i < 3 ? 0.07f : -0.07f), kRackFront};
}

void ShapeRacks(MeshBuilder& b) {
  // Reaches from the centre of one rack to that of the other, so both ends are buried in the
  // boxes.
  b.Cylinder(0.07f, 2 * kRackCenter.x, {.turn = kCrosswise, .color = kIron, .sides = 6});
  b.Group({.mirror = true}, [&] {
    b.Box(kRackSize, {.at = kRackCenter, .color = kRed, .bevel = 0.035f});
    b.Box({kRackSize.x + 0.012f, kRackSize.y + 0.012f, 0.07f}, {.at = kRackCenter - kForward * 0.1f, .color = kArmour});
    b.Box({kRackSize.x - 0.06f, kRackSize.y - 0.06f, 0.02f},
          {.at = {kRackCenter.x, kRackCenter.y, kRackFront}, .color = kSoot});
    for (int i = 0; i < 6; ++i) {
      // The cone's base lies at the mouth and its nose sticks out by 0.16, which is why the lids
      // have to be clear before a rack can look open.
      b.Cone(0.056f, 0.16f, {.at = TubeMouth(i) + kForward * 0.08f, .turn = kLengthwise, .color = kArmour, .sides = 6});
    }
  });
}

// From its hinge on the racks' upper edge, it hangs over the missiles' noses.
void ShapeLids(MeshBuilder& b) {
  // The part's origin is the hinge, and the plate reaches 0.23 forward from it, so a turn about x
  // swings it like a flap. Both lids are one mesh and move together.
  b.Box({kRackSize.x, 0.035f, 0.24f}, {.at = {kRackCenter.x, 0, 0.11f}, .color = kRed.Shaded(0.8f), .mirror = true});
}

void AnimateRacks(Animator& animator, Object& racks, Object& lids) {
  // A negative turn about x raises the front: at -80 the tubes point almost straight up, and at
  // -110 the lids are folded back over the racks.
  constexpr Vec3 kRackDown{-8, 0, 0}, kRackUp{-80, 0, 0}, kLidShut{14, 0, 0}, kLidOpen{-110, 0, 0};
  constexpr auto kTurn = AnimationTrack::Property::Rotation;
  // Set before the clips, because the first clip takes its name from it. Its single keys hold the
  // racks down and the lids shut until another clip plays.
  animator.autoPlay = "Rest";
  // Up ends in the pose from which Down starts, and Down ends in the pose of Rest, so clips played
  // in turn join without a jump. The lids start opening 0.12 after the racks begin to rise; on the
  // way down they are shut at 0.2, well before the racks settle at 0.45.
  animator.clips = {{animator.autoPlay, {{&racks, kTurn, {{0, kRackDown}}}, {&lids, kTurn, {{0, kLidShut}}}}},
                    {SwarmMissilePodController::kUpClip,
                     {{&racks, kTurn, {{0, kRackDown}, {0.32f, kRackUp, Ease::OutBack}}},
                      {&lids, kTurn, {{0.12f, kLidShut}, {0.36f, kLidOpen, Ease::OutBack}}}}},
                    {SwarmMissilePodController::kDownClip,
                     {{&racks, kTurn, {{0.1f, kRackUp}, {0.45f, kRackDown, Ease::OutBack}}},
                      {&lids, kTurn, {{0, kLidOpen}, {0.2f, kLidShut}}}}}};
}

void FitMissilePod(TankRig& rig) {
  Object& racks = rig.AddPart(rig.turret, "Racks", ShapeRacks, kRackAxle);
  // A child of the racks, so it rises with them and its own turn comes on top of theirs.
  Object& lids = rig.AddPart(racks, "Lids", ShapeLids, {0, kRackCenter.y + kRackSize.y / 2, kRackFront - 0.02f});
  auto& pod = rig.AddSpecial<SwarmMissilePodController>(racks);
  pod.bulletAnchor = &rig.StillAnchor();
  pod.missileShotSfx = &AddSound(racks, sound::kMissileShot);
  pod.animator = &racks.Add<Animator>();
  AnimateRacks(*pod.animator, racks, lids);
  const int rackSize = pod.kMissileCount / 2;
  for (int i = 0; i < pod.kMissileCount; ++i) {
    // The first half of the tubes goes to the left rack, by a negated x, and the second half to
    // the right: number 0 is at x = -0.495 and number `rackSize` at 0.495. As children of the
    // racks they tilt along with them. ShapeRacks draws six to a rack, whatever the count here.
    pod.pod[i] = &racks.AddChild("Tube", TubeMouth(i % rackSize) * Vec3(i < rackSize ? -1 : 1, 1, 1));
  }
}

void ShapeMissile(MeshBuilder& b) {
  Sleeve(b, 0.1f, -0.28f, 0.16f, {.color = kArmour, .sides = 6});
  b.Cone(0.1f, 0.24f, {.at = {0, 0, 0.28f}, .turn = kLengthwise, .color = kRed, .sides = 6});
  // Each triangle reaches out to both sides of the body, so two of them, rolled 45 degrees either
  // way, make four fins.
  for (const float roll : {45.0f, -45.0f}) {
    b.Extrude({{0, 0.02f}, {0.22f, -0.3f}, {-0.22f, -0.3f}}, 0.03f, {.turn = {0, 0, roll}, .color = kRed});
  }
}

}  // namespace

void MakeSwarmMissile(Object& object) {
  constexpr Vec3 kTail{0, 0, -0.38f};
  auto& missile = AddProjectile<SwarmMissileController>(object, 0.2f, sound::kMissileExplosion);
  missile.modelObj->Add<MeshRenderer>(SharedMesh("SwarmMissile", ShapeMissile), Material{.castsShadow = false});
  // The flame hangs from the model, while the wake and the burst below belong to the projectile's
  // own object.
  missile.modelObj->AddChild("Flame", kTail).Add<Halo>(palette::kFlame, 0.8f);
  missile.wakeFx = &AddParticles(object,
                                 {.kind = ParticleKind::Smoke,
                                  .ratePerUnit = 4,
                                  .loop = true,
                                  .life = {0.3f, 0.45f},
                                  .speed = 0.3f,
                                  .size = 0.2f,
                                  .endSize = 2.2f,
                                  .color = Hex(0xffe2b8, 0.55f),
                                  .endColor = Hex(0xc9d2e6, 0.4f),
                                  .fadeOut = 0.8f},
                                 kTail);
  missile.explosionFx = &recipe::Compose(
      object.AddChild("Burst"), {recipe::Flash(palette::kFlame, 2.4f, 0.18f), recipe::Sparks(palette::kEmber, 7, 1.5f),
                                 recipe::Puffs(Hex(0x59607a, 0.6f), 3, 0.6f)});
}

TankDesign MammothDesign() {
  return {.type = TankType::Mammoth,
          .name = "Mammoth",
          .chassis = HeavyChassis(Hex(0x8fbf3f)),
          .hull = ShapeHull,
          .turret = ShapeTurret,
          .muzzle = kMuzzle,
          .shot = sound::kGunHeavy,
          .twinOffset = kTwinOffset};
}

TankDesign MammothMk2Design() {
  // The shape functions take their accent from the chassis, so the new colour reaches hull and
  // turret without further changes.
  TankDesign design = MammothDesign();
  design.type = TankType::MammothMk2;
  design.name = "MammothMk2";
  design.chassis.accent = kRed;
  design.fit = FitMissilePod;
  return design;
}

}  // namespace brakkon
