/*
 * Builds the tank's two shields on one buff object, and the aim marks that hang from a turret.
 * BuildTankBuff creates the object, has BuildShield and BuildLightningShield add a child each, and
 * stores the results and the sounds in the controller. The controllers reach their models,
 * particles and sounds through the pointers set here, so those parts must live as long as they do.
 */
#include "scenes/arsenal/tank_fittings.h"

#include "arsenal/abilities/lightning_shield_controller.h"
#include "arsenal/abilities/shield_controller.h"
#include "arsenal/tank_buff_controller.h"
#include "platform/core/animator.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "scenes/arsenal/flourishes.h"
#include "scenes/arsenal/palette.h"
#include "scenes/effects/recipes.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

constexpr float kBubbleRadius = 1.55f;
constexpr float kOrbRadius = 2.1f;
constexpr float kOrbHeight = 0.7f;

// The dome's alpha falls with height: 0.42 at the floor, 0.235 half-way up, 0.05 at the top. The
// ring and the plates are drawn outside Adjust and keep their own alpha.
void ShapeBubble(MeshBuilder& b) {
  // Clear on top, so that the tank stays easy to see, and denser towards the floor.
  b.Adjust([&] { b.Dome(kBubbleRadius, {.color = gear::kCyan, .sides = 16, .smooth = true}); },
           [](MeshVertex& vertex) { vertex.color.a = Lerp(0.42f, 0.05f, vertex.position.y / kBubbleRadius); });
  b.Ring(kBubbleRadius - 0.04f, kBubbleRadius + 0.06f,
         {.at = {0, 0.05f, 0}, .color = gear::kIce.WithAlpha(0.8f), .sides = 32});
  // Each plate's centre, 0.75 up and 1.37 out, is about 1.56 from the middle, just outside the
  // radius of 1.55, and the tilt of 61 degrees matches the dome's slope there. A change of radius
  // has to move the plates too.
  b.Around(6, [&] {
    b.Cylinder(0.3f, 0.02f,
               {.at = {0, 0.75f, 1.37f}, .turn = {61, 0, 0}, .color = gear::kCyan.WithAlpha(0.35f), .sides = 6});
  });
}

ShieldController& BuildShield(Object& parent) {
  Object& object = parent.AddChild("Shield");
  auto& shield = object.Add<ShieldController>();
  shield.shieldObj =
      &AddModel(object, "Bubble", SharedMesh("ShieldBubble", ShapeBubble), {.shading = Shading::Additive}).Owner();
  // Runs again each time the bubble is switched on, so raising the shield replays the spring.
  shield.shieldObj->Add<SpringIn>();
  shield.shieldObj->Add<Spinner>(kUp * 40.0f);
  shield.raiseSfx = &AddSound(object, sound::kShieldUp);
  shield.breakSfx = &AddSound(object, sound::kShieldBreak);

  // Attached beside the bubble and not below it, so the burst can show while the bubble is hidden.
  // The ring starts at the bubble's diameter, 3.1.
  shield.breakFx = &AddParticles(object,
                                 {.kind = ParticleKind::Ring,
                                  .burst = 1,
                                  .life = 0.3f,
                                  .size = 2 * kBubbleRadius,
                                  .endSize = 1.8f,
                                  .color = gear::kCyan,
                                  .fadeOut = 0.9f},
                                 {0, 0.5f, 0});
  AddParticles(shield.breakFx->Owner(), {.kind = ParticleKind::Star,
                                         .burst = 22,
                                         .life = {0.3f, 0.6f},
                                         .shape = EmitterShape::Dome,
                                         .radius = kBubbleRadius,
                                         .speed = {4, 9},
                                         .gravity = 8,
                                         .drag = 3,
                                         .spin = 300,
                                         .size = {0.4f, 0.8f},
                                         .color = gear::kIce,
                                         .otherColor = gear::kCyan});
  return shield;
}

// An orb is two children at the same place: the looping glow, with its crackle below it, and the
// discharge. Keeping them apart lets the glow stop while the burst plays.
LightningShieldController::Orb BuildOrb(Object& node, Vec3 place) {
  constexpr Color kCharge = Hex(0xffe45c);
  ParticleSystem& glow = AddParticles(node,
                                      {.rate = 14,
                                       .loop = true,
                                       .life = 0.2f,
                                       .size = {1.2f, 1.6f},
                                       .color = kCharge.WithAlpha(0.45f),
                                       .fadeIn = 0.3f,
                                       .local = true},
                                      place);
  AddParticles(glow.Owner(), {.kind = ParticleKind::Star,
                              .rate = 12,
                              .loop = true,
                              .life = 0.16f,
                              .spin = 400,
                              .size = {0.9f, 1.3f},
                              .color = palette::kWhiteHot,
                              .local = true});
  AddParticles(glow.Owner(), {.kind = ParticleKind::Spark,
                              .rate = 36,
                              .loop = true,
                              .life = 0.1f,
                              .radius = 0.2f,
                              .speed = {4, 7},
                              .size = 0.1f,
                              .color = palette::kWhiteHot,
                              .local = true});
  // Not local, unlike the layers above, so these specks stay behind and draw a tail as the orb
  // moves.
  AddParticles(
      glow.Owner(),
      {.ratePerUnit = 4, .loop = true, .life = 0.25f, .size = 0.6f, .endSize = 0.2f, .color = kCharge.WithAlpha(0.5f)});

  ParticleSystem& burst = AddParticles(node, recipe::Flash(kCharge, 3.2f, 0.2f), place);
  AddParticles(burst.Owner(), recipe::Sparks(kCharge, 14, 2));
  return {.lightningFx = &glow, .explosionFx = &burst, .explosionSfx = &AddSound(burst.Owner(), sound::kOrbDischarge)};
}

LightningShieldController& BuildLightningShield(Object& parent) {
  Object& node = parent.AddChild("LightningShield");
  auto& shield = node.Add<LightningShieldController>();
  for (size_t i = 0; i < shield.orbs.size(); ++i) {
    // Spreads the orbs evenly from straight ahead; three, for example, would stand at 0, 120 and
    // 240 degrees. The float 360 keeps the division from being cut to whole degrees.
    shield.orbs[i] = BuildOrb(node, Yaw(i * 360.0f / shield.orbs.size()) * Vec3(0, kOrbHeight, kOrbRadius));
  }
  return shield;
}

void ShapeAimMarks(MeshBuilder& b) {
  constexpr int kMarkCount = 5;
  const std::vector<Vec2> chevron{{0, 0.22f}, {0.3f, -0.06f},  {0.3f, -0.24f},
                                  {0, 0.02f}, {-0.3f, -0.24f}, {-0.3f, -0.06f}};
  // The marks stand from 2.2 to 5.8 ahead and fade from 0.5 to 0.14. A seventh would take the
  // alpha to 0.5 - 0.54, below zero.
  for (int i = 0; i < kMarkCount; ++i) {
    b.Polygon(chevron, {.at = {0, 0, 2.2f + 0.9f * i}, .color = kWhite.WithAlpha(0.5f - 0.09f * i)});
  }
}

}  // namespace

TankBuffController& BuildTankBuff() {
  Object& object = NewObject("TankBuff");
  auto& buff = object.Add<TankBuffController>();
  buff.Shield = &BuildShield(object);
  buff.LightningShield = &BuildLightningShield(object);
  buff.buffSfx = &AddSound(object, sound::kBuff);
  buff.tankHitSfx = &AddSound(object, sound::kTankHit);
  return buff;
}

Object& BuildAimMarker(Object& turret) {
  constexpr float kHeight = 0.05f;
  Object& marker =
      AddModel(turret, "AimMarker", SharedMesh("AimMarks", ShapeAimMarks), {.shading = Shading::Alpha}).Owner();
  // Drops the marker from the turret to just above the ground. The offset is worked out once, so
  // the turret must already be at its final height.
  marker.SetPosition(Horizontal(marker.Position()) + kUp * kHeight);
  // Undoes the turret's scale so that the marks keep their size in the world: a turret at 2 gives
  // 0.5. No axis of that scale may be zero.
  marker.SetLocalScale(kOne / turret.WorldScale());
  return marker;
}

}  // namespace brakkon
