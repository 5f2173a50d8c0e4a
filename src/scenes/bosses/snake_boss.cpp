/*
 * Dresses the head of a snake and draws what holds its body together. The controller keeps the
 * list of body cubes and the current target; SnakeLook reads both in each LateUpdate, stretches
 * one link from each living cube to the one ahead of it, and lays a turning ring under the target.
 * BuildSnakeBoss makes all the links and the ring in advance, so during play they are only
 * switched on, moved and scaled. The tongue runs on its own looped animation.
 */
#include "battle/bosses/snake_boss_controller.h"
#include "data/boss_config.h"
#include "data/constants.h"
#include "platform/core/animator.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "scenes/bosses/boss_look.h"
#include "scenes/bosses/boss_shapes.h"
#include "scenes/bosses/bosses.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

using namespace boss_shapes;

constexpr Color kTeal = Hex(0x19c3c9);
constexpr Color kVenom = Hex(0xe8ff6a);
constexpr float kSpineHeight = 0.6f;

// A hooded head with fangs.
void Marks(MeshBuilder& b) {
  EyeHoods(b, kTeal);
  HoodedEyes(b, kVenom);
  b.Box({0.84f, 0.24f, 0.36f}, {.at = {0, 0.64f, 0.6f}, .color = Constants::bossColor, .glow = 0.15f, .bevel = 0.07f});
  b.Box({0.06f, 0.02f, 0.08f}, {.at = {0.13f, 0.76f, 0.66f}, .color = kInk, .mirror = true});
  b.Box({0.76f, 0.36f, 0.06f}, {.at = {0, 0.36f, 0.5f}, .color = kInk});
  b.Box({0.74f, 0.14f, 0.4f}, {.at = {0, 0.12f, 0.62f}, .color = Hex(0xffd9a0), .bevel = 0.05f});
  Horn(b, {{0.3f, 0.58f, 0.72f}, {0.32f, 0.42f, 0.85f}, {0.3f, 0.14f, 0.9f}}, 0.07f,
       {.color = kIvory, .glow = 0.5f, .mirror = true});
  b.Extrude({{0, 0.25f}, {0.3f, 0.1f}, {0.2f, -0.02f}, {0.38f, -0.2f}, {0.2f, -0.28f}, {0.3f, -0.55f}, {0, -0.45f}},
            0.07f, {.at = {0.47f, 0.72f, 0}, .turn = {0, 0, 20}, .color = kTeal, .mirror = true});
  for (float x : {-0.26f, 0.0f, 0.26f}) {
    Emblem(b, {{0, 0.11f}, {0.1f, 0}, {0, -0.11f}, {-0.1f, 0}}, {.at = {x, 1, -0.33f}, .color = kTeal});
  }
}

void Tongue(MeshBuilder& b) {
  b.Extrude({{-0.045f, 0}, {0.045f, 0}, {0.045f, 0.5f}, {0.15f, 0.75f}, {0, 0.58f}, {-0.15f, 0.75f}, {-0.045f, 0.5f}},
            0.03f, {.color = kBlood, .glow = 0.6f});
}

// Runs one unit along +z, and is stretched from one cube to the next.
void Link(MeshBuilder& b) {
  b.Cylinder(0.3f, 1, {.at = {0, 0, 0.5f}, .turn = {90, 0, 0}, .color = kIron, .sides = 6});
  for (float z : {0.34f, 0.5f, 0.66f}) {
    b.Cylinder(0.55f, 0.11f, {.at = {0, 0, z}, .turn = {90, 0, 0}, .color = kTeal, .glow = 0.2f, .sides = 6});
  }
}

void Plate(MeshBuilder& b) {
  b.Ring(1.5f, 1.65f, {.sides = 24});
  b.Around(4, [&] { b.Polygon(Tooth(), {.at = {0, 0, 1.95f}, .turn = {0, 180, 0}, .scale = Vec3(0.6f)}); });
}

// Joins the cubes that are still part of the body, and rings the one that the snake is after.
class SnakeLook : public Component {
 public:
  explicit SnakeLook(SnakeBossController& owner) : boss(owner) {}

  std::vector<MeshRenderer*> links;
  MeshRenderer* plate = nullptr;

  // Goes through the links and not the body, so links left over after the body shrinks are
  // switched off too. A body longer than the list has no links for its last cubes.
  void LateUpdate() override {
    // The head's size against its full size: 1 when grown, and 0 hides all the links. It also sets
    // the thickness of the links.
    const float grown = boss.cubeModelTransform->LocalScale().x / Constants::bossSize;
    const auto& body = boss.Body();
    Vec3 ahead = Owner().Position();
    for (size_t i = 0; i < links.size(); ++i) {
      // The size is checked before body[i] is read, and the order of these conditions keeps that
      // so.
      links[i]->SetEnabled(grown > 0 && i < body.size() && body[i].part.IsAlive());
      // A lost cube leaves ahead as it was, so the next living one is joined across the gap. With
      // the head at z 0 and cubes at -2, -4 and -6, losing the middle one gives the last a link of
      // 4, from -6 to -2.
      if (!links[i]->Enabled()) continue;
      const Vec3 position = body[i].part.cube->Owner().Position();
      Object& link = links[i]->Owner();
      link.SetPosition(position + kUp * kSpineHeight);
      link.SetForward(ahead - position);
      // The exchange yields the old ahead for the length and stores this cube as ahead for the
      // next turn of the loop. It has to come after SetForward, which still needs the old value.
      link.SetLocalScale({grown, grown, Distance(std::exchange(ahead, position), position)});
    }

    plate->SetEnabled(boss.Target().IsAlive());
    // The cube is touched only while the target is alive. Only the position is set, because the
    // rotation belongs to the plate's Spinner.
    if (plate->Enabled()) plate->Owner().SetPosition(boss.Target().cube->Owner().Position() + kUp * 0.06f);
  }

 private:
  SnakeBossController& boss;
};

void AddTongue(BossLook& look) {
  Object& tongue = look.AddPart("Tongue", Tongue, {0, 0.3f, 0.5f});
  // Shortens the tongue from 0.75 to about 0.34. As it starts at z 0.5, its tip is then at 0.84,
  // just past the lower jaw at 0.82, against 1.25 when it is out.
  constexpr Vec3 kIn{1, 1, 0.45f};
  auto& animator = tongue.Add<Animator>();
  // Out, a short pull back, out again and held, then in and at rest until 1.1. The first and last
  // keys are equal, so the loop has no jump.
  animator.clips = {
      {.name = "Flick",
       .tracks =
           {{&tongue,
             AnimationTrack::Property::Scale,
             {{0, kIn}, {0.12f, kOne}, {0.22f, {1, 1, 0.8f}}, {0.34f, kOne}, {0.6f, kOne}, {0.8f, kIn}, {1.1f, kIn}}}},
       .loop = true}};
  animator.autoPlay = "Flick";
}

}  // namespace

EnemyController& BuildSnakeBoss(Object& object) {
  auto& boss = object.Add<SnakeBossController>();
  BossLook& look = BossLook::Dress(boss, kTeal, Marks);
  look.heading = [&boss] { return boss.Heading(); };
  look.waddle = 3;
  look.Perform(sound::kBossAbsorb, &AddParticles(look.Body(),
                                                 {.kind = ParticleKind::Debris,
                                                  .burst = 12,
                                                  .life = {0.4f, 0.7f},
                                                  .shape = EmitterShape::Dome,
                                                  .speed = {1.5f, 2.5f},
                                                  .gravity = 8,
                                                  .spin = 400,
                                                  .size = {0.06f, 0.12f},
                                                  .color = Constants::maxHpColor},
                                                 {0, 0.4f, 0.7f}));
  AddTongue(look);

  auto& snake = object.Add<SnakeLook>(boss);
  // One link for each cube that the snake can have, all with the same shared mesh.
  for (int i = 0; i < BossConfig::snake_maxChildNum; ++i) {
    snake.links.push_back(&AddModel(object, "Link", SharedMesh("SnakeLink", Link)));
  }
  snake.plate = &AddModel(object, "Plate", SharedMesh("SnakePlate", Plate),
                          {.color = kTeal.WithAlpha(0.9f), .shading = Shading::Alpha});
  snake.plate->Owner().Add<Spinner>(Vec3(0, 90, 0));
  return boss;
}

}  // namespace brakkon
