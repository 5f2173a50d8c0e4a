/*
 * Places breakable crates around the arena and describes both their whole and their broken form.
 * AddCrates gives each crate a shared mesh, a collider and a destructible, and hands the latter
 * BuildWreck as the function that fills in the broken version. The meshes are modelled with the
 * ground at y = 0, so a place is where the crate stands.
 */
#include "scenes/world/crates.h"

#include "battle/destructible.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "scenes/effects/recipes.h"
#include "scenes/layers.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

// Drab, so that a crate is never taken for an enemy.
constexpr Color kWood = Hex(0x8a7258);
constexpr Color kBatten = Hex(0x5e4c3c);
constexpr float kSize = 1.2f;

void ShapeCrate(MeshBuilder& b) {
  b.Box(Vec3(kSize), {.at = kUp * (kSize / 2), .color = kWood});
  // The battens are 0.08 longer than the crate, so they stand out by 0.04 on each side instead of
  // sharing its faces. The mirrored copy makes the second one.
  b.Box({0.18f, kSize + 0.08f, kSize + 0.08f}, {.at = {kSize * 0.36f, kSize / 2, 0}, .color = kBatten, .mirror = true});
  b.Box({0.16f, 0.06f, kSize * 1.05f}, {.at = kUp * kSize, .turn = {0, 35, 0}, .color = kBatten});
}

void ShapeWreck(MeshBuilder& b) {
  b.Box({kSize, 0.2f, kSize}, {.at = {0, 0.1f, 0}, .color = kBatten});
  b.Around(5, [&] { b.Box({0.3f, 0.07f, kSize}, {.at = {0.55f, 0.22f, 0.25f}, .turn = {14, 40, 8}, .color = kWood}); });
}

void BuildWreck(Object& wreck) {
  wreck.name = "BrokenCrate";
  wreck.Add<MeshRenderer>(SharedMesh("BrokenCrate", ShapeWreck));
  ParticleOptions splinters = recipe::Debris(kWood, kBatten, 12, 0.3f);
  splinters.playOnEnable = true;
  recipe::Compose(wreck.AddChild("Burst", kUp * 0.5f), {splinters, recipe::Puffs(kWood.WithAlpha(0.6f), 6, 0.9f)});
  AudioSource& crack = AddSound(wreck, sound::kPropBreak);
  // Goes through Invoke with no delay instead of playing directly while the wreck is still being
  // put together.
  crack.Invoke(0, [&crack] { crack.Play(); });
}

}  // namespace

void AddCrates(Object& background) {
  constexpr Vec3 kPlaces[] = {{-9, 0, 14.3f}, {-7.4f, 0, 14.5f}, {10, 0, 14.3f}, {-17.3f, 0, 5},   {17.3f, 0, 7},
                              {17.4f, 0, -4}, {-17.3f, 0, -7},   {3, 0, -14.3f}, {9.5f, 0, -14.4f}};
  for (const Vec3& place : kPlaces) {
    Object& crate = AddModel(background, "Crate", SharedMesh("Crate", ShapeCrate), {}, place).Owner();
    // The turn is derived from the place, so crates look strewn but stand the same way each time:
    // x = -9 gives -333 degrees, the same as 27.
    crate.SetLocalRotation(Yaw(place.x * 37));
    // The centre is raised by half the size to match the mesh, which stands on its origin.
    crate.Add<Collider>(ColliderOptions{.layer = Layer::Prop, .center = kUp * (kSize / 2), .size = Vec3(kSize)});
    crate.Add<destructible>().destroyedVersion = BuildWreck;
  }
}

}  // namespace brakkon
