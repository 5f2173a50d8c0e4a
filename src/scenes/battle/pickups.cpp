/*
 * Builds the two things the tank can pick up, a gift box and a clock, each as an object with a
 * collider and the controller that holds its rules. The gift keeps what is seen on a child, so
 * that GiftPoser can hide and animate it from the controller's state while the object itself stays
 * active. The clock has no poser and simply starts high above the floor. Both share the collider's
 * shape and the twinkles.
 */
#include "battle/extra_gold_mode_clock_controller.h"
#include "battle/in_game_gift_controller.h"
#include "platform/core/animator.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"
#include "scenes/battle/battle.h"
#include "scenes/layers.h"
#include "scenes/palette.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

constexpr Color kWrapping = Hex(0x9a55f2);
constexpr Color kInk = palette::kPanel;
// The radius goes well past the gift's lid, whose half-width is 0.64, so a near miss still
// touches.
constexpr ColliderOptions kReach{.layer = Layer::Pickup, .center = {0, 0.6f, 0}, .radius = 1.1f};

const Mesh& GiftMesh() {
  // It stands on y = 0: the body ends at 0.85 and the lid starts at 0.78, so the two overlap and
  // leave no gap.
  return SharedMesh("GiftBox", [](MeshBuilder& b) {
    b.Box({1.1f, 0.85f, 1.1f}, {.at = {0, 0.425f, 0}, .color = kWrapping, .glow = 0.2f, .bevel = 0.05f});
    b.Box({1.28f, 0.28f, 1.28f}, {.at = {0, 0.92f, 0}, .color = Hex(0xb980ff), .glow = 0.2f, .bevel = 0.05f});
    // The same two ribbons, turned by 90 degrees, make the cross. Each is 0.04 longer than the box
    // below it, so it stands out by 0.02 at both ends instead of flickering in the same plane.
    for (const float yaw : {0.0f, 90.0f}) {
      b.Box({0.26f, 0.85f, 1.14f}, {.at = {0, 0.43f, 0}, .turn = {0, yaw, 0}, .color = palette::kGold, .glow = 0.4f});
      b.Box({0.26f, 0.32f, 1.32f}, {.at = {0, 0.92f, 0}, .turn = {0, yaw, 0}, .color = palette::kGold, .glow = 0.4f});
    }
    b.Torus(0.2f, 0.09f,
            {.at = {0.28f, 1.3f, 0},
             .turn = {60, 0, 0},
             .color = palette::kGold,
             .glow = 0.5f,
             .sides = 8,
             .mirror = true});
    b.Sphere(0.15f, {.at = {0, 1.16f, 0}, .color = palette::kGold, .glow = 0.6f, .sides = 6});
  });
}

// A stopwatch that lies back so that it faces the camera.
const Mesh& ClockMesh() {
  return SharedMesh("ExtraTimeClock", [](MeshBuilder& b) {
    // Modelled flat with the dial up; the turn tips that side towards -z. The hands lie at 0.15,
    // just over the dial at 0.13.
    b.Group({.at = {0, 0.9f, 0}, .turn = {-35, 0, 0}}, [&] {
      b.Cylinder(0.7f, 0.25f, {.color = palette::kGold, .bevel = 0.06f, .sides = 16});
      b.Disc(0.55f, {.at = {0, 0.13f, 0}, .glow = 0.6f, .sides = 16});
      b.Beam({0, 0.15f, 0}, {0, 0.15f, 0.45f}, 0.08f, {.color = kInk});
      b.Beam({0, 0.15f, 0}, {0.3f, 0.15f, 0}, 0.08f, {.color = kInk});
      b.Box({0.3f, 0.2f, 0.25f}, {.at = {0, 0, 0.8f}, .color = palette::kGold, .bevel = 0.04f});
    });
  });
}

// Shows the gift box only while it lies in the arena: it pops up, bobs, and blinks before it is lost.
class GiftPoser : public Component {
 public:
  GiftPoser(const InGameGiftController& owner, Object& lookObject, Object& boxObject)
      : gift(owner), look(lookObject), box(boxObject) {}

  // It sits on the gift's object rather than on `look`, which it switches off itself.
  void LateUpdate() override {
    constexpr float kPopTime = 0.35f;
    constexpr float kWarningTime = 3;
    constexpr float kBlinkTime = 0.3f;
    look.SetActive(gift.GetIsActive());
    // Back to 0 while the gift is away, so that the next one pops up from the start.
    shownFor = gift.GetIsActive() ? shownFor + Time::Delta() : 0;
    if (!gift.GetIsActive()) return;
    // OutBack overshoots full size before it settles; the clamp then holds it there after 0.35
    // seconds.
    box.SetLocalScale(Vec3(Evaluate(Ease::OutBack, Clamp01(shownFor / kPopTime))));
    // Bobs between 0.15 and 0.45, once in about 1.6 seconds.
    box.SetLocalPosition({0, 0.3f + 0.15f * std::sin(shownFor * 4), 0});
    // In the last 3 seconds the box shows for 0.195 of every 0.3 seconds. The ring and the
    // twinkles hang from `look`, so they do not blink.
    box.SetActive(gift.TimeLeft() > kWarningTime || std::fmod(shownFor, kBlinkTime) < kBlinkTime * 0.65f);
  }

 private:
  const InGameGiftController& gift;
  Object& look;
  Object& box;
  float shownFor = 0;
};

ParticleSystem& AddTwinkles(Object& parent, bool playOnEnable) {
  return AddParticles(parent,
                      {.kind = ParticleKind::Star,
                       .rate = 7,
                       .loop = true,
                       .playOnEnable = playOnEnable,
                       .life = {0.5f, 0.9f},
                       .radius = 1,
                       .drift = {0, 1.2f, 0},
                       .size = {0.4f, 0.8f},
                       .color = palette::kGold,
                       .otherColor = kWhite,
                       .fadeIn = 0.3f},
                      {0, 0.8f, 0});
}

void BuildGiftBox() {
  Object& object = NewObject("InGameGift");
  object.tag = InGameGiftController::kTag;
  object.Add<Collider>(kReach);
  auto& gift = object.Add<InGameGiftController>();
  gift.getSfx = &AddSound(object, sound::kGiftGet);

  Object& look = object.AddChild("Look");
  // Hidden before the particles are added, since they play on enable and should wait until the
  // gift is shown.
  look.SetActive(false);
  Object& box = AddModel(look, "Box", GiftMesh()).Owner();
  // The spinner turns the box while GiftPoser writes only its scale and position, so they do not
  // undo each other.
  box.Add<Spinner>(Vec3(0, 70, 0));
  AddTwinkles(look, true);
  // Hangs from `look`, not the box, so it stays on the floor. A ring lives 1 second and a new one
  // comes every 0.7, so two overlap for a while.
  AddParticles(look,
               {.kind = ParticleKind::GroundRing,
                .burst = 1,
                .duration = 0.7f,
                .loop = true,
                .playOnEnable = true,
                .life = 1,
                .size = 1.5f,
                .endSize = 2.8f,
                .color = palette::kGold},
               {0, 0.06f, 0});
  object.Add<GiftPoser>(gift, look, box);
}

void BuildClock() {
  Object& object = NewObject("ExtraTimeClock");
  object.tag = ExtraGoldModeClockController::kTag;
  // Out of reach of anything on the floor.
  object.SetPosition({0, 100, 0});
  object.Add<Collider>(kReach);
  AddModel(object, "Watch", ClockMesh(), {.castsShadow = false});
  AddTwinkles(object, false);
  object.Add<ExtraGoldModeClockController>();
}

}  // namespace

void BuildPickups() {
  BuildGiftBox();
  BuildClock();
}

}  // namespace brakkon
