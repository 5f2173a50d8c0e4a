/*
 * Assembles three kinds of spinning blade from one recipe. A BladeLook sets the points, size and
 * colour; Dress turns it into a model, a wake and a star trail and stores the model and the trail
 * in the controller, so it has to run before anything touches shurikenObj. The flying height is
 * built into the offsets of model, stars and collider, so the blade's own object can stay on the
 * floor.
 */
#include "scenes/arsenal/shurikens.h"

#include "arsenal/abilities/bouncing_shuriken_controller.h"
#include "arsenal/abilities/revolve_shuriken_controller.h"
#include "arsenal/abilities/shuriken_controller.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"
#include "scenes/arsenal/palette.h"
#include "scenes/layers.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

constexpr float kFlyingHeight = 0.7f;
constexpr float kThrowSpeed = 16;
constexpr float kSoundInterval = 0.05f;

// No number of points divides the 36 degrees that a blade turns in a frame, so none seems to stand still.
struct BladeLook {
  const char* name;
  int points;
  // Scales the mesh and also sizes the collider, the wake and the spread of stars, so that what
  // hits matches what is seen.
  float radius;
  Color color;
};

constexpr BladeLook kThrownBlade{"ThrownBlade", 4, 1.05f, gear::kCyan};
constexpr BladeLook kBouncingBlade{"BouncingBlade", 3, 0.65f, gear::kViolet};
constexpr BladeLook kRevolvingBlade{"RevolvingBlade", 6, 0.8f, palette::kGreen};

// Drawn at a radius of about one and scaled by the group, heights included. The coloured strip
// lies at 0.045, just above the blade's upper face at 0.035, so the two do not flicker through
// each other.
void ShapeBlade(MeshBuilder& b, const BladeLook& look) {
  b.Group({.scale = kOne * look.radius}, [&] {
    b.Around(look.points, [&] {
      b.Extrude({{-0.24f, 0.15f}, {-0.2f, 0.6f}, {0.16f, 1}, {0.06f, 0.55f}, {0.22f, 0.15f}}, 0.07f,
                {.color = gear::kHull, .glow = 0.4f});
      b.Polygon({{-0.24f, 0.15f}, {-0.2f, 0.6f}, {0.16f, 1}, {-0.09f, 0.56f}},
                {.at = {0, 0.045f, 0}, .color = look.color, .glow = 1});
    });
    b.Cylinder(0.3f, 0.13f, {.color = palette::kGunmetal, .sides = 8});
    b.Cylinder(0.14f, 0.17f, {.color = look.color, .glow = 1, .sides = 8});
  });
}

void Dress(BladeController& blade, const BladeLook& look) {
  const Mesh& mesh = SharedMesh(look.name, [&](MeshBuilder& b) { ShapeBlade(b, look); });
  blade.shurikenObj = &AddModel(blade.Owner(), "Blade", mesh, {}, kUp * kFlyingHeight).Owner();
  // The wake sits on the blade's axis, so spinning does not shift it and travel alone draws out
  // the ribbon.
  Object& wake = blade.shurikenObj->AddChild("Wake", {0, -0.12f, 0});
  wake.Add<TrailRenderer>(LineStyle{.width = look.radius * 1.3f, .color = look.color.WithAlpha(0.5f), .flat = true},
                          0.18f);
  wake.Add<Halo>(look.color.WithAlpha(0.5f), look.radius * 2.3f, ParticleKind::GroundRing);
  // The stars hang from the owner, not from shurikenObj, so hiding the model does not hide them.
  // They are emitted by distance, at 1.2 a unit: ten units of flight leave twelve.
  blade.trailFx = &AddParticles(blade.Owner(),
                                {.kind = ParticleKind::Star,
                                 .ratePerUnit = 1.2f,
                                 .loop = true,
                                 .life = 0.3f,
                                 .shape = EmitterShape::Disc,
                                 .radius = look.radius * 0.7f,
                                 .size = {0.3f, 0.5f},
                                 .color = look.color},
                                kUp * kFlyingHeight);
}

void AddEdge(Object& object, const BladeLook& look) {
  object.Add<Collider>(
      ColliderOptions{.layer = Layer::PlayerShot, .center = kUp * kFlyingHeight, .radius = look.radius});
}

}  // namespace

ShurikenController& BuildShuriken(Object& parent) {
  Object& object = parent.AddChild("Shuriken");
  auto& blade = object.Add<ShurikenController>();
  Dress(blade, kThrownBlade);
  // Starts hidden; unlike the other two blades, this one gets no collider here.
  blade.shurikenObj->SetActive(false);
  blade.moveSpeed = kThrowSpeed;
  blade.hitSfx = &AddSound(object, sound::kShurikenHit);
  blade.wallSfx = &AddSound(object, sound::kShurikenBounce);
  blade.sounds.interval = kSoundInterval;
  return blade;
}

RevolveShurikenController& BuildRevolveShuriken(Object& parent) {
  Object& object = parent.AddChild("RevolveShuriken");
  auto& blade = object.Add<RevolveShurikenController>();
  Dress(blade, kRevolvingBlade);
  AddEdge(object, kRevolvingBlade);
  blade.hitSfx = &AddSound(object, sound::kShurikenHit);
  return blade;
}

// Just the address of hitSfx is kept, so the source must outlive the blades that use it.
void MakeBouncingShuriken(Object& object, AudioSource& hitSfx) {
  auto& blade = object.Add<BouncingShurikenController>();
  Dress(blade, kBouncingBlade);
  AddEdge(object, kBouncingBlade);
  blade.hitSfx = &hitSfx;
}

}  // namespace brakkon
