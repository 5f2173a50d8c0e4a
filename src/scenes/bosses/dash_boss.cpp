/*
 * Dresses a boss that charges in a straight line, and shows the player where it will go. The
 * controller owns the direction, the state and the points of the lane's line; DashLook reads them
 * in each LateUpdate, stretches the lane to the wall, runs chevrons along it and reacts when a
 * charge starts or ends. BuildDashBoss has to set the line, the chevrons, the jets and the crash
 * before the first LateUpdate, which uses them without a null check.
 */
#include "battle/bosses/dash_boss_controller.h"
#include "data/constants.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "scenes/bosses/boss_look.h"
#include "scenes/bosses/boss_shapes.h"
#include "scenes/bosses/bosses.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

using namespace boss_shapes;

using State = DashBossController::DashDirection;

constexpr Color kAlert = Hex(0xff3b5c);
constexpr Vec3 kNozzle{0.24f, 0.5f, -0.6f};
constexpr float kLaneHeight = 0.06f;
// Enough for a lane of 14 * 2.6 = 36.4 units. Beyond that the far end would have no chevrons.
constexpr int kLaneChevrons = 14;
constexpr float kChevronGap = 2.6f;
// Counted in gaps, so the row moves at 3 * 2.6 = 7.8 units a second.
constexpr float kChevronsPerSecond = 3;

// A bull with a plough and two jets.
void Marks(MeshBuilder& b) {
  Skirt(b);
  EyeHoods(b, kIron);
  HoodedEyes(b, kIvory);
  b.Extrude({{-0.56f, 0}, {0.56f, 0}, {0.56f, 0.1f}, {0, 0.3f}, {-0.56f, 0.1f}}, 0.36f,
            {.at = {0, 0.18f, 0.48f}, .color = kSteel, .taper = {0.95f, 0.3f}});
  b.Box({0.44f, 0.22f, 0.14f}, {.at = {0, 0.58f, 0.52f}, .color = kInk, .bevel = 0.05f});
  b.Torus(0.1f, 0.022f, {.at = {0, 0.5f, 0.62f}, .turn = {55, 0, 0}, .color = Hex(0xffe07a), .glow = 0.4f});
  Horn(b, {{0.44f, 0.82f, 0.2f}, {0.72f, 0.88f, 0.3f}, {0.8f, 0.95f, 0.58f}, {0.62f, 1.02f, 0.95f}}, 0.13f,
       {.color = kIvory, .glow = 0.2f, .mirror = true});
  b.Tube(0.11f, 0.17f, 0.24f, {.at = kNozzle, .turn = {90, 0, 0}, .color = kIron, .sides = 8, .mirror = true});
  b.Group({.at = {0.5f, 0.48f, 0}, .turn = {0, 0, -90}, .mirror = true}, [&] {
    for (float z : {-0.17f, 0.13f}) Emblem(b, Chevron(), {.at = {0, 0, z}, .scale = Vec3(0.5f), .color = kIvory});
  });
  Emblem(b, Chevron(), {.at = {0, 1, -0.32f}, .scale = {0.6f, 1, 0.26f}, .color = kIvory});
}

void Lamps(MeshBuilder& b) {
  // A radius of 0.115 in a bore of 0.11 sinks the edge into the nozzle and leaves no gap. At 0.2
  // long in a tube of 0.24, the lamp stays 0.02 inside each end.
  b.Cylinder(0.115f, 0.2f, {.at = kNozzle, .turn = {90, 0, 0}, .sides = 8, .mirror = true});
  b.Box({0.07f, 0.08f, 0.04f}, {.at = {0.11f, 0.6f, 0.585f}, .mirror = true});
}

// Paints the lane up to the wall while the boss aims, burns its jets through the charge and marks the crash.
class DashLook : public Component {
 public:
  DashLook(DashBossController& owner, BossLook& bossLook) : boss(owner), look(bossLook) {}

  std::vector<MeshRenderer*> chevrons;
  ParticleSystem* jets = nullptr;
  ParticleSystem* crash = nullptr;

  // Forgets a charge that was cut short by disabling, so that coming back does not set off a crash
  // for it. If the boss is charging at that moment, the jets start again.
  void OnEnable() override { wasCharging = false; }

  // The lane is redrawn in every frame, while jets and crash react only to a change of state.
  void LateUpdate() override {
    ShowLane();
    const bool isCharging = boss.State() == State::Chasing;
    // Compares with the last frame and stores the new value in one step. Below this line a charge
    // has just begun or just ended, so each effect is started once and not in every frame.
    if (isCharging == std::exchange(wasCharging, isCharging)) return;
    if (isCharging) return jets->Play();
    // Leaving Chasing counts as the crash, whatever state comes next.
    jets->Stop();
    crash->Play();
    look.Rear(18);
  }

 private:
  void ShowLane() {
    std::vector<Vec3>& points = boss.tempLineRenderer->points;
    // The controller shows and hides the lane through these points. With none, the length is 0, no
    // distance is below 0 - 1, and all the chevrons go dark without a flag of their own.
    const float length = points.empty() ? 0 : look.DistanceToWall(boss.Direction);
    const Vec3 start = Owner().Position() + kUp * kLaneHeight;
    // Replaces only points that are already there, since filling an empty list would show a lane
    // that the controller has not asked for. Direction is taken to have length 1, or the line
    // would miss the wall.
    if (!points.empty()) points = {start, start + boss.Direction * length};
    boss.tempLineRenderer->style.color = kAlert.WithAlpha(Lerp(0.25f, 0.5f, look.Charge()));

    // The phase runs from 0 up to one gap and starts over; at that moment each chevron takes the
    // place of the next, so the row seems endless. At 0.5 seconds, 1.5 leaves 0.5, and the first
    // chevron is at 1.3.
    float distance = kChevronGap * static_cast<float>(std::fmod(Time::Elapsed() * kChevronsPerSecond, 1));
    for (MeshRenderer* chevron : chevrons) {
      // Keeps chevrons one unit short of the wall. With a length of 10 and a start of 1.3, those
      // at 1.3, 3.9 and 6.5 are shown, and the one at 9.1 is not.
      chevron->SetEnabled(distance < length - 1);
      if (chevron->Enabled()) {
        chevron->Owner().SetPose(start + kUp * 0.02f + boss.Direction * distance, LookRotation(boss.Direction));
      }
      distance += kChevronGap;
    }
  }

  DashBossController& boss;
  BossLook& look;
  bool wasCharging = false;
};

ParticleSystem& AddJets(Object& body) {
  const ParticleOptions flame{.rate = 70,
                              .loop = true,
                              .life = {0.15f, 0.3f},
                              .radius = 0.05f,
                              .size = {0.35f, 0.5f},
                              .endSize = 0.2f,
                              .color = Hex(0xffd27a),
                              .endColor = kAlert};
  ParticleSystem& dust = AddParticles(body, {.kind = ParticleKind::Smoke,
                                             .rate = 30,
                                             .loop = true,
                                             .life = 0.5f,
                                             .shape = EmitterShape::Circle,
                                             .radius = 0.5f,
                                             .speed = 0.3f,
                                             .size = 0.25f,
                                             .endSize = 1.8f,
                                             .color = Hex(0xc9d2ea, 0.4f)});
  // The factor 1.3 moves the flames from z -0.6 to -0.78, just behind the nozzle's end at -0.72,
  // and side picks the left or right jet. They hang under the dust, so the one system returned
  // stands for all three.
  for (float side : {-1.0f, 1.0f}) AddParticles(dust.Owner(), flame, kNozzle * Vec3(side, 1, 1.3f));
  return dust;
}

}  // namespace

EnemyController& BuildDashBoss(Object& object) {
  auto& boss = object.Add<DashBossController>();
  BossLook& look = BossLook::Dress(boss, kAlert, Marks);
  look.heading = [&boss] { return boss.Direction; };
  look.waddle = 2;
  look.AddLamps({0, 0.6f, 0.7f}, Lamps);
  look.Perform(sound::kBossDash);
  // As wide as the boss, so the lane covers the ground that its body will sweep.
  boss.tempLineRenderer =
      &object.Add<LineRenderer>(LineStyle{.width = Constants::bossSize, .glowing = false, .flat = true});

  auto& dash = object.Add<DashLook>(boss, look);
  const Mesh& chevron = SharedMesh("DashLaneChevron", [](MeshBuilder& b) {
    b.Polygon(Chevron(), {.scale = {2.6f, 1, 1.9f}});
  });
  for (int i = 0; i < kLaneChevrons; ++i) {
    dash.chevrons.push_back(&AddModel(object, "Chevron", chevron,
                                      {.color = Hex(0xffd9df), .shading = Shading::Unlit, .castsShadow = false}));
  }
  dash.jets = &AddJets(look.Body());
  dash.crash = &AddParticles(look.Body(),
                             {.kind = ParticleKind::Spark,
                              .burst = 26,
                              .life = {0.25f, 0.5f},
                              .shape = EmitterShape::Dome,
                              .speed = {2, 5},
                              .drag = 4,
                              .size = 0.07f,
                              .color = Hex(0xffe07a)},
                             {0, 0.3f, 0.6f});
  return boss;
}

}  // namespace brakkon
