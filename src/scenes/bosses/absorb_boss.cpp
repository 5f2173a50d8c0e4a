/*
 * Builds the boss that draws in four crawling children and heals by them. BuildAbsorbBoss dresses
 * the boss through BossLook, then sets the stage points and the children beside it, under the same
 * parent, because they must not move or vanish with the boss. Each child knows the boss and the
 * boss lists its children; a Tether paints the line between them. When the boss absorbs, its
 * onAbsorb callback plays the glitter, the sound and a small rearing.
 */
#include "battle/bosses/absorb_boss_controller.h"
#include "battle/bosses/absorb_child_boss_controller.h"
#include "battle/spawn_points.h"
#include "platform/audio/audio_source.h"
#include "platform/core/animator.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "scenes/battle/enemy_parts.h"
#include "scenes/bosses/boss_look.h"
#include "scenes/bosses/boss_shapes.h"
#include "scenes/bosses/bosses.h"
#include "scenes/palette.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

using namespace boss_shapes;

constexpr Color kViolet = Hex(0xb070ff);
constexpr Color kClaw = palette::kPurple;
constexpr Color kThroat = Hex(0x2a1048);
constexpr Color kHealing = palette::kGreen;
// The boss's place, then its children's. It is clear of the origin, where the tank starts, and of the wave label.
constexpr Vec3 kStagePoints[] = {{-6.5f, 0, 4}, {11, 0, 8}, {12, 0, -2}, {3, 0, -9}, {-10, 0, -8}};
// Lifts the paint just clear of the floor, which would otherwise cut through it.
constexpr float kFloorHeight = 0.06f;

// A round maw, and four claws that hold its crystals.
void Marks(MeshBuilder& b) {
  OnFace(b, [&] {
    b.Cylinder(0.42f, 0.03f, {.color = kThroat, .glow = 0.6f, .sides = 16});
    b.Torus(0.42f, 0.04f, {.at = {0, 0.02f, 0}, .color = kInk, .sides = 16});
  });
  // Modelled at one corner and repeated at the other three. The upper horn bows out to 0.62 and
  // back to 0.46, round the crystal that Lamps puts at 0.42.
  b.Around(4, [&] {
    Horn(b, {{0.46f, 0.7f, 0.46f}, {0.62f, 0.98f, 0.62f}, {0.6f, 1.26f, 0.6f}, {0.46f, 1.48f, 0.46f}}, 0.09f,
         {.color = kClaw});
    Horn(b, {{0.44f, 0.25f, 0.44f}, {0.66f, 0.2f, 0.66f}, {0.8f, 0, 0.8f}}, 0.12f, {.color = kClaw});
    // Points inwards along the top, from 0.45 to 0.31, which leaves the middle free for the
    // number.
    Emblem(b, Tooth(), {.at = {0, 1, 0.38f}, .turn = {0, 180, 0}, .scale = {0.24f, 1, 0.14f}, .color = kIvory});
  });
}

void Teeth(MeshBuilder& b) {
  // Turned like OnFace but not moved to the face, because the part itself is placed there. Its
  // origin is then the centre of the maw, and the spinner turns the ring in place instead of
  // swinging it round the cube's foot.
  b.Group({.turn = {-90, 0, 0}}, [&] {
    b.Around(6, [&] {
      Emblem(b, Tooth(), {.at = {0, 0.02f, 0.29f}, .turn = {0, 180, 0}, .scale = Vec3(0.2f), .color = kIvory});
    });
  });
}

void Lamps(MeshBuilder& b) {
  // No colours here: BossLook sets the colour of the lamps' material every frame. The dome lies in
  // the maw, the crystals between the claws.
  OnFace(b, [&] { b.Dome(0.12f); });
  b.Around(4, [&] { b.Sphere(0.08f, {.at = {0.42f, 1.17f, 0.42f}, .scale = {1, 1.8f, 1}, .sides = 4}); });
}

void Whirl(MeshBuilder& b) {
  b.Ring(1.28f, 1.32f, {.sides = 32});
  // The teeth reach from 1.01 to 1.23, just inside the ring, and point at the boss. The tint comes
  // from the material.
  b.Around(8, [&] { b.Polygon(Tooth(), {.at = {0, 0, 1.12f}, .turn = {0, 180, 0}, .scale = Vec3(0.22f)}); });
}

// A crab with a green cross: it is the boss's medicine.
void ChildMarks(MeshBuilder& b) {
  OnFace(b, [&] {
    b.Cylinder(0.36f, 0.05f, {.color = kThroat});
    b.Box({0.5f, 0.1f, 0.17f}, {.color = kHealing, .glow = 1});
    b.Box({0.17f, 0.1f, 0.5f}, {.color = kHealing, .glow = 1});
  });
  b.Around(4, [&] {
    Horn(b, {{0.42f, 0.35f, 0.42f}, {0.66f, 0.34f, 0.66f}, {0.76f, 0, 0.76f}}, 0.11f, {.color = kClaw});
    Horn(b, {{0.42f, 0.94f, 0.42f}, {0.52f, 1.25f, 0.52f}}, 0.1f, {.color = kViolet, .glow = 0.8f});
  });
}

// Shows the way that a child will crawl, in paint rather than light, which would pass for a beam.
class Tether : public Component {
 public:
  Tether(LineRenderer& renderer, Object& goal) : line(renderer), home(goal) {}

  void LateUpdate() override {
    // Both ends are set anew each frame, as either may have moved. The child's end comes first and
    // so gets the wide, green start of the line.
    line.points = {Owner().Position() + kUp * kFloorHeight, home.Position() + kUp * kFloorHeight};
  }

 private:
  LineRenderer& line;
  Object& home;
};

AbsorbChildBossController& BuildChild(Object& object, AbsorbBossController& boss) {
  auto& child = object.Add<AbsorbChildBossController>();
  child.parentAbsorb = &boss;
  // Has to come before the marks, which hang from the model that it makes.
  AddEnemyParts(child);
  AddModel(child.modelRenderer->Owner(), "Marks", SharedMesh("AbsorbChildMarks", ChildMarks));
  auto& line = object.Add<LineRenderer>(LineStyle{.width = 0.9f,
                                                  .endWidth = 0.3f,
                                                  .color = kHealing.WithAlpha(0.5f),
                                                  .endColor = kViolet.WithAlpha(0.4f),
                                                  .glowing = false,
                                                  .flat = true});
  object.Add<Tether>(line, boss.Owner());
  // Last, because AddEnemyParts leaves the object active.
  object.SetActive(false);
  return child;
}

void BuildStagePoints(Object& object) {
  object.Add<BossStagePointManager>();
  Object& stage = object.AddChild("Absorb");
  stage.Add<BossStagePointController>();
  // The order counts: the first point is the boss's.
  for (Vec3 point : kStagePoints) stage.AddChild("Point", point);
}

void AddHealing(AbsorbBossController& boss, BossLook& look) {
  ParticleSystem& glitter = AddParticles(look.Body(), {.kind = ParticleKind::Star,
                                                       .burst = 18,
                                                       .life = {0.5f, 0.9f},
                                                       .shape = EmitterShape::Circle,
                                                       .radius = 0.75f,
                                                       .drift = {0, 1.6f, 0},
                                                       .size = {0.2f, 0.35f},
                                                       .color = kHealing});
  // `gulp` is made once, when the callback is set, not at each absorption. The references stay
  // good because the callback, the glitter, the look and the sound all belong to the boss.
  boss.onAbsorb = [&glitter, &look, &gulp = AddSound(boss.Owner(), sound::kBossAbsorb)] {
    glitter.Play();
    gulp.PlayOneShot();
    look.Rear(10);
  };
}

}  // namespace

// `object` must have a parent, which takes the stage points and the children.
EnemyController& BuildAbsorbBoss(Object& object) {
  auto& boss = object.Add<AbsorbBossController>();
  // Dress comes first: the lamps, teeth and glitter all hang from the body that it prepares.
  BossLook& look = BossLook::Dress(boss, kViolet, Marks);
  // The charge gathers 0.1 in front of the maw.
  look.AddLamps({0, 0.5f, -0.6f}, Lamps);
  look.AddPart("Teeth", Teeth, {0, 0.5f, -0.5f}).Add<Spinner>(Vec3(0, 0, 60));
  look.Perform(sound::kEnemySummon);
  AddHealing(boss, look);
  // Hangs from the cube's transform rather than the body, so it stays flat on the floor while the
  // body rears, trembles and jolts.
  AddModel(*boss.cubeModelTransform, "Whirl", SharedMesh("AbsorbWhirl", Whirl),
           {.color = kViolet.WithAlpha(0.7f), .shading = Shading::Alpha}, kUp * 0.02f)
      .Owner()
      .Add<Spinner>(Vec3(0, -25, 0));

  Object& lair = *object.Parent();
  BuildStagePoints(lair.AddChild("BossStagePoints"));
  // Starts at 1 because point 0 is the boss's own, which gives four children for five points.
  for (size_t i = 1; i < std::size(kStagePoints); ++i) {
    boss.children.push_back(&BuildChild(lair.AddChild("AbsorbChild"), boss));
  }
  return boss;
}

}  // namespace brakkon
