/*
 * Builds the objects behind the attacks that strike an area: flame nova, icicles, thunder storm
 * and sonic shock. Each builder adds an object with its controller and then fills the controller's
 * pointers to the colliders, effects and sounds that it made. Timing, movement and damage are not
 * set here; the objects are only wired up for the controllers. The flame jet and the shock wave
 * are different: they furnish an object that they are handed, which lets them serve as templates.
 */
#include "scenes/arsenal/area_strikes.h"

#include "arsenal/abilities/flame_nova_controller.h"
#include "arsenal/abilities/icicle_controller.h"
#include "arsenal/abilities/sonic_shock_controller.h"
#include "arsenal/abilities/thunder_storm_controller.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"
#include "scenes/arsenal/bolt.h"
#include "scenes/arsenal/palette.h"
#include "scenes/effects/recipes.h"
#include "scenes/layers.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

constexpr float kIcicleRadius = 1;
// Sets both the collider and the final width of the ring, so that what is seen matches what is
// hit.
constexpr float kShockWaveRadius = 7;

// Three layers make up the jet: smoke on the object itself, and a glow and sparks 0.6 above it.
void MakeFlameJet(Object& object) {
  constexpr Vec3 kHeight{0, 0.6f, 0};
  object.Add<ParticleSystem>(ParticleOptions{.kind = ParticleKind::Smoke,
                                             .ratePerUnit = 2.6f,
                                             .loop = true,
                                             .life = {0.16f, 0.28f},
                                             .shape = EmitterShape::Dome,
                                             .radius = 0.3f,
                                             .drift = {0, 3, 0},
                                             .size = {0.9f, 1.3f},
                                             .endSize = 0.25f,
                                             .color = palette::kGold.WithAlpha(0.65f),
                                             .otherColor = palette::kFire.WithAlpha(0.65f),
                                             .endColor = palette::kCinder.WithAlpha(0.6f),
                                             .fadeOut = 0.7f,
                                             .additive = 0.6f});
  AddParticles(object, {.rate = 22, .loop = true, .life = 0.08f, .size = 2, .color = palette::kFire, .local = true},
               kHeight);
  AddParticles(object,
               {.kind = ParticleKind::Spark,
                .ratePerUnit = 0.6f,
                .loop = true,
                .life = {0.3f, 0.55f},
                .shape = EmitterShape::Fountain,
                .angle = 45,
                .speed = {3, 6},
                .drag = 2,
                .size = 0.12f,
                .color = palette::kWhiteHot,
                .endColor = palette::kFire},
               kHeight);
}

// Its origin is the tip.
void ShapeIcicle(MeshBuilder& b) {
  // The main crystal runs from 0.6 - kHeight up to 0.6. Raised by kRisenHeight, it has its foot at
  // -0.2, so the foot stays buried and no gap shows at the floor.
  constexpr float kHeight = IcicleController::kRisenHeight + 0.8f;
  const auto crystal = [&](float radius, float height) {
    // The outline starts at 70% of the radius, is widest at 40% of the height and ends in a point.
    // For a radius of 0.7 that is 0.49 at the foot and 0.7 at the widest.
    b.Lathe({{radius * 0.7f, 0}, {radius, height * 0.4f}, {0, height}}, {.glow = 0.45f, .sides = 5});
  };
  b.Adjust(
      [&] {
        b.Group({.at = {0, -kHeight + 0.6f, 0}}, [&] {
          crystal(0.7f, kHeight);
          // Two rings of smaller crystals lean outwards round the main one, the outer ring shorter
          // and flatter.
          b.Around(5, [&] { b.Group({.at = {0, 0, 0.5f}, .turn = {27, 0, 0}}, [&] { crystal(0.42f, 2.7f); }); });
          b.Around(7, [&] { b.Group({.at = {0.3f, 0, 0.9f}, .turn = {52, 0, 0}}, [&] { crystal(0.26f, 1.6f); }); });
        });
      },
      [](MeshVertex& vertex) {
        // Colours by depth below the origin: white at 0, halfway to blue at half of kRisenHeight,
        // and full blue at kRisenHeight. All the crystals share one gradient this way, whatever
        // their own length.
        vertex.color = Lerp(kWhite, Hex(0x5cc4ff), -vertex.position.y / IcicleController::kRisenHeight);
      });
}

IcicleController& BuildIcicle(Object& parent) {
  Object& object = parent.AddChild("Icicle");
  auto& icicle = object.Add<IcicleController>();
  // The spike is a child of its own, so it can be moved without taking the collider along.
  icicle.icicleTransform = &AddModel(object, "Spike", SharedMesh("Icicle", ShapeIcicle)).Owner();
  icicle.localCollider =
      &object.Add<Collider>(ColliderOptions{.layer = Layer::PlayerShot, .center = kUp * 0.5f, .radius = kIcicleRadius});

  icicle.frozenDustFx = &AddParticles(object,
                                      {.kind = ParticleKind::Smoke,
                                       .burst = 9,
                                       .life = {0.4f, 0.7f},
                                       .shape = EmitterShape::Circle,
                                       .radius = 0.9f,
                                       .speed = {3, 5},
                                       .drift = {0, 0.5f, 0},
                                       .drag = 4,
                                       .size = 0.7f,
                                       .endSize = 1.8f,
                                       .color = gear::kIce.WithAlpha(0.45f),
                                       .fadeOut = 0.8f},
                                      {0, 0.3f, 0});
  // The debris and the glow hang below the dust, so they go where it goes. The glow's -0.24 is
  // measured from the dust at 0.3, which puts it 0.06 above the icicle's origin.
  Object& dust = icicle.frozenDustFx->Owner();
  AddParticles(dust, recipe::Debris(gear::kIce, gear::kCyan, 10, 0.26f));
  AddParticles(
      dust,
      {.kind = ParticleKind::GroundGlow, .burst = 1, .life = 1.1f, .size = 5, .color = gear::kCyan.WithAlpha(0.5f)},
      {0, -0.24f, 0});
  return icicle;
}

}  // namespace

FlameNovaController& BuildFlameNova(Object& parent) {
  Object& object = parent.AddChild("FlameNova");
  auto& nova = object.Add<FlameNovaController>();
  // Hands over the function itself; no jet is made at this point.
  nova.flameNovaFx = MakeFlameJet;
  // The collider has radius 1 and its own node, so the scale of the node is the reach of the nova.
  // The ring below it is 2 wide, the diameter of that collider, and grows with it: at a scale of 5
  // both reach 5 units out.
  nova.colliderNode = &object.AddChild("Reach");
  nova.colliderNode->Add<Collider>(ColliderOptions{.layer = Layer::PlayerShot, .radius = 1});
  nova.colliderNode->AddChild("Front", {0, 0.02f, 0})
      .Add<Halo>(palette::kFire.WithAlpha(0.45f), 2.0f, ParticleKind::GroundRing);
  nova.fireStormSfx = &AddSound(object, sound::kFireStorm);
  return nova;
}

IcicleAbilityController& BuildIcicles(Object& parent) {
  Object& object = parent.AddChild("Icicles");
  auto& volley = object.Add<IcicleAbilityController>();
  // The reference to each pointer lets the loop fill the controller's own slots, so the controller
  // decides how many icicles there are.
  for (IcicleController*& icicle : volley.icicle) icicle = &BuildIcicle(object);
  volley.icicleSfx = &AddSound(object, sound::kIcicle);
  return volley;
}

ThunderStormController& BuildThunderStorm(Object& parent) {
  constexpr Color kBolt = Hex(0x9fc4ff);
  Object& object = parent.AddChild("ThunderStorm");
  auto& storm = object.Add<ThunderStormController>();
  // Both nodes must exist before the bolt, which keeps references to them. They begin in the same
  // place, and the bolt is drawn once they are apart.
  storm.startNode = &object.AddChild("Start");
  storm.endNode = &object.AddChild("End");
  storm.thunderStormLightningBolt = &BuildBolt(object, *storm.startNode, *storm.endNode,
                                               {.color = kBolt, .width = 0.42f, .jitter = 0.6f, .segments = 20});
  // Stays off until something activates it, so no lightning flickers between strikes.
  storm.thunderStormLightningBolt->SetActive(false);
  storm.thunderStormSfx = &AddSound(object, sound::kThunderStorm);

  // The hit effects hang on the end node and so appear wherever the bolt comes down.
  storm.stormHitFx = &AddParticles(*storm.endNode, recipe::Flash(kBolt, 5.5f, 0.25f));
  Object& hit = storm.stormHitFx->Owner();
  AddParticles(hit, recipe::Shockwave(gear::kIce, 6));
  AddParticles(hit, recipe::Sparks(kBolt, 20, 3.2f));
  return storm;
}

// The object must already be below its parent when this runs, because its world scale is read just
// once. Below an escort of scale 0.5, an object with a local scale of 1 gets a local scale of 2,
// and its world scale is 1 again.
void MakeSonicShockWave(Object& object) {
  // The ring starts 2 wide and grows by 2 * 7 / 2 = 7 to a width of 14, twice the collider's
  // radius.
  constexpr float kFirstWidth = 2, kGrowth = 2 * kShockWaveRadius / kFirstWidth;
  auto& shock = object.Add<SonicShockController>();
  // An escort's wave is as wide as the tank's, however small the escort.
  object.SetLocalScale(kOne / object.WorldScale());
  shock.localCollider = &object.Add<Collider>(ColliderOptions{.layer = Layer::PlayerShot, .radius = kShockWaveRadius});
  // The wave touches nothing until its collider is switched on.
  shock.localCollider->SetEnabled(false);

  // A rate of 11 over 0.2 seconds makes about two rings, one close behind the other.
  shock.sonickFx = &object.Add<ParticleSystem>(ParticleOptions{.kind = ParticleKind::GroundRing,
                                                               .rate = 11,
                                                               .duration = 0.2f,
                                                               .life = 0.45f,
                                                               .size = kFirstWidth,
                                                               .endSize = kGrowth,
                                                               .color = gear::kCyan.WithAlpha(0.6f),
                                                               .endColor = gear::kViolet.WithAlpha(0.35f),
                                                               .fadeOut = 0.7f});
  AddParticles(object, recipe::Flash(gear::kCyan, 4, 0.2f));
  AddParticles(object, {.kind = ParticleKind::Spark,
                        .burst = 28,
                        .life = 0.35f,
                        .shape = EmitterShape::Circle,
                        .radius = 1,
                        .speed = {22, 32},
                        .drag = 4.5f,
                        .size = 0.14f,
                        .color = gear::kIce});
}

}  // namespace brakkon
