/*
 * Builds the mine and the sentry gun out of simple shapes and wires their parts into the
 * controllers that run them. Both Make functions put a controller on the given object and hang the
 * visible model below it through AddLandingModel, so the spring of the landing scales the model
 * and not the object itself.
 */
#include "scenes/arsenal/emplacements.h"

#include "arsenal/abilities/guardian_turret_controller.h"
#include "arsenal/abilities/mine_controller.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "scenes/arsenal/flourishes.h"
#include "scenes/arsenal/gunfire.h"
#include "scenes/arsenal/palette.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

void ShapeMine(MeshBuilder& b) {
  b.Cylinder(0.42f, 0.16f, {.at = {0, 0.08f, 0}, .color = gear::kHull, .taper = {0.85f, 0.85f}, .sides = 8});
  b.Cylinder(0.29f, 0.1f, {.at = {0, 0.2f, 0}, .color = palette::kGunmetal, .taper = {0.75f, 0.75f}, .sides = 8});
  b.Dome(0.12f, {.at = {0, 0.24f, 0}, .color = palette::kAlert, .glow = 1, .sides = 6});
  b.Around(4, [&] { b.Box({0.18f, 0.14f, 0.2f}, {.at = {0, 0.1f, 0.4f}, .color = palette::kGold}); });
}

void ShapeTripod(MeshBuilder& b) {
  b.Cylinder(0.3f, 0.4f, {.at = {0, 0.35f, 0}, .color = palette::kGunmetal, .taper = {0.7f, 0.7f}, .sides = 6});
  b.Around(3, [&] {
    b.Beam({0, 0.35f, -0.15f}, {0, 0.08f, -0.62f}, 0.14f, {.color = gear::kSteel});
    b.Box({0.28f, 0.1f, 0.28f}, {.at = {0, 0.05f, -0.66f}, .color = palette::kGreen, .taper = {0.7f, 0.7f}});
  });
}

void ShapeSentryHead(MeshBuilder& b) {
  b.Box({0.56f, 0.38f, 0.66f}, {.color = gear::kHull, .bevel = 0.08f, .taper = {0.85f, 0.8f}});
  b.Box({0.24f, 0.06f, 0.3f}, {.at = {0, 0.2f, 0}, .color = palette::kGreen, .glow = 0.8f});
  b.Cylinder(0.17f, 0.14f,
             {.at = {0.33f, 0, -0.05f}, .turn = {0, 0, 90}, .color = palette::kGreen, .sides = 8, .mirror = true});
  b.Cylinder(0.06f, 0.6f,
             {.at = {0.11f, 0, 0.55f}, .turn = {90, 0, 0}, .color = palette::kGunmetal, .sides = 6, .mirror = true});
  b.Box({0.4f, 0.16f, 0.1f}, {.at = {0, 0, 0.78f}, .color = gear::kSteel});
}

// The ring is attached to the object rather than the model, so the springing scale does not
// distort it. SpringIn ends at scale one, so a mesh has to be shaped at its final size.
Object& AddLandingModel(Object& object, const Mesh& mesh) {
  Object& model = AddModel(object, "Model", mesh).Owner();
  model.Add<SpringIn>();
  AddParticles(object,
               {.kind = ParticleKind::GroundRing,
                .burst = 1,
                .playOnEnable = true,
                .life = 0.35f,
                .size = 1,
                .endSize = 2.6f,
                .color = kWhite.WithAlpha(0.5f),
                .fadeOut = 0.9f},
               {0, 0.05f, 0});
  return model;
}

}  // namespace

void MakeMine(Object& object) {
  auto& mine = object.Add<MineController>();
  mine.mineSize = 0.4f;
  mine.landingSfx = &AddSound(object, sound::kMineLanding);
  // The lamp hangs from the model and so springs up with it, while Beacon rewrites only the lamp's
  // own scale.
  Object& lamp = AddLandingModel(object, SharedMesh("Mine", ShapeMine)).AddChild("Lamp", {0, 0.42f, 0});
  lamp.Add<Halo>(Hex(0xff2030), 1.1f);
  lamp.Add<Beacon>();
}

void MakeGuardianTurret(Object& object) {
  auto& sentry = object.Add<GuardianTurretController>();
  Object& tripod = AddLandingModel(object, SharedMesh("SentryTripod", ShapeTripod));
  // The head is 0.38 high and centred on 0.72, so its underside at 0.53 sinks just into the
  // tripod's column, which ends at 0.55.
  sentry.turret = &AddModel(tripod, "Head", SharedMesh("SentryHead", ShapeSentryHead), {}, {0, 0.72f, 0}).Owner();
  // The barrels end at z 0.85, so 0.95 puts the one shared flash just ahead of both; as a child of
  // the head it turns with the aim.
  sentry.fireFx = &AddTracerFire(*sentry.turret, {0, 0, 0.95f}, palette::kGreen, 6);
}

}  // namespace brakkon
