/*
 * Describes a tank that fires balls of plasma, and builds the ball itself. PlasmaDesign passes its
 * turret shape and fitting to TankRig, leaving the hull at the default, and the fitting mounts the
 * weapon on the muzzle. MakePlasmaBall stands apart from the rig: BuildTanks registers it with the
 * effects manager as the template for the shots.
 */
#include "arsenal/weapons/plasma_weapon_controller.h"
#include "platform/graphics/line_renderer.h"
#include "scenes/effects/recipes.h"
#include "scenes/tanks/designs.h"
#include "scenes/tanks/projectile_parts.h"

namespace brakkon {
namespace {

using namespace kit;

constexpr Color kMagenta = Hex(0xe05aff);
constexpr Color kHotPink = Hex(0xffb8ff);
// The drawn barrel lies 0.07 above the line on which TankRig places the muzzle.
constexpr Vec3 kAxis{0, kGunHeight + 0.07f, 0};
constexpr Vec3 kOrb = kAxis + kForward * 1.14f;

// A glass cell of plasma that lies along z.
void Cell(MeshBuilder& b, Vec3 at, float radius, float length) {
  // A cell of length 0.46 has its glass from -0.23 to 0.23. The iron caps are centred on those
  // ends and reach 0.05 further, so the whole measures 0.56.
  const float end = length / 2;
  Sleeve(b, radius * 0.8f, -end, end, {.at = at, .color = kMagenta, .glow = 1, .sides = 8, .mirror = true});
  for (const float z : {-end, end}) {
    Sleeve(b, radius, z - 0.05f, z + 0.05f, {.at = at, .color = kIron, .bevel = 0.02f, .sides = 8, .mirror = true});
  }
}

void ShapeTurret(MeshBuilder& b, const Chassis& chassis) {
  Turret(b, {0.88f, 0.48f, 0.88f}, chassis.accent);
  b.Cylinder(0.25f, 0.05f, {.at = {0, 0.55f, -0.08f}, .color = kIron, .sides = 10});
  b.Dome(0.2f, {.at = {0, 0.57f, -0.08f}, .color = kMagenta, .glow = 0.7f, .sides = 10, .smooth = true});
  Cell(b, {0.5f, 0.3f, -0.12f}, 0.14f, 0.46f);
  b.Beam({0.5f, 0.3f, 0.14f}, {0.2f, 0.3f, 0.46f}, 0.06f, {.color = kRubber, .mirror = true});

  Sleeve(b, 0.24f, 0.24f, 0.5f, {.at = kAxis, .color = kIron, .sides = 10});
  Sleeve(b, 0.17f, 0.5f, 1, {.at = kAxis, .color = kHotPink, .glow = 1, .sides = 10});
  // Each ring is 0.09 long and they stand 0.15 apart, which leaves gaps of 0.06 where the glowing
  // core shows through.
  for (const float z : {0.56f, 0.71f, 0.86f}) {
    Sleeve(b, 0.26f, z - 0.045f, z + 0.045f, {.at = kAxis, .color = chassis.accent, .bevel = 0.025f, .sides = 10});
  }
  Sleeve(b, 0.22f, 0.96f, 1.08f, {.at = kAxis, .color = kArmour, .taper = {1.25f, 1.25f}, .sides = 10});
  // Turning the group lengthwise lays its upright axis along the barrel, so that the three claws
  // are spread round the orb. They stand 0.245 from the axis, clear of the orb's radius of 0.18.
  b.Group({.at = kOrb, .turn = kLengthwise}, [&] {
    b.Around(3, [&] {
      b.Box({0.1f, 0.28f, 0.05f},
            {.at = {0, 0.06f, -0.245f}, .color = kArmour, .taper = {0.4f, 0.6f}, .lean = {0, 0.05f}});
    });
  });
  b.Sphere(0.18f, {.at = kOrb, .color = Hex(0xf48cff), .glow = 0.85f, .sides = 10, .smooth = true});
}

void FitPlasmaCannon(TankRig& rig) {
  rig.AddLamp(rig.turret, kOrb, kMagenta.WithAlpha(0.6f), 1.15f);
  // As a child of the muzzle, the flash and the sparks follow the turret's aim without further
  // code.
  Object& node = rig.muzzle.AddChild("PlasmaCannon");
  auto& weapon = rig.AddSpecial<PlasmaWeaponController>(node);
  weapon.fireFx = &recipe::Compose(node, {recipe::Flash(kMagenta, 2.6f), recipe::Sparks(kHotPink, 8, 1.4f)});
  weapon.plasmaSfx = &AddSound(node, sound::kPlasmaShot);
}

}  // namespace

// The controller scales the model, the wake and the burst for the main ball and for fragments.
void MakePlasmaBall(Object& object) {
  // AddProjectile leaves the model empty, so the halos and the trail below are all there is to see
  // of the ball. They belong to the model and not to the root, because the controller scales the
  // model apart from the collider's object.
  auto& ball = AddProjectile<PlasmaBallController>(object, 0.35f, sound::kPlasmaExplosion);
  ball.modelObj->Add<Halo>(kMagenta, 0.85f);
  ball.modelObj->Add<Halo>(kMagenta.WithAlpha(0.8f), 0.44f, ParticleKind::Ring);
  ball.modelObj->Add<Halo>(kHotPink, 0.28f, ParticleKind::Smoke);
  ball.modelObj->Add<TrailRenderer>(LineStyle{.width = 0.55f, .color = kMagenta.WithAlpha(0.8f)}, 0.14f);
  // Emission goes by distance covered, so the stars keep their spacing at any speed.
  ball.wakeFx = &AddParticles(object, {.kind = ParticleKind::Star,
                                       .ratePerUnit = 1,
                                       .loop = true,
                                       .life = {0.15f, 0.3f},
                                       .radius = 0.18f,
                                       .size = {0.18f, 0.3f},
                                       .color = kHotPink,
                                       .endColor = kMagenta});
  ball.explosionFx = &recipe::Compose(object.AddChild("Burst"),
                                      {recipe::Flash(kMagenta, 1.7f, 0.16f), recipe::Shockwave(kMagenta, 2.2f, 0.28f),
                                       recipe::Sparks(kMagenta, 5, 1.2f)});
}

TankDesign PlasmaDesign() {
  return {.type = TankType::Plasma,
          .name = "Plasma",
          .chassis = {.accent = kMagenta, .hullWidth = 0.92f, .length = 1.88f},
          .turret = ShapeTurret,
          .muzzle = 1.3f,
          .shot = sound::kGunEnergy,
          .fit = FitPlasmaCannon};
}

}  // namespace brakkon
