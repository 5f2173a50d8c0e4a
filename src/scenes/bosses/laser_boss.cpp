/*
 * Builds a boss with a cross of four beams that turns as one. Everything that belongs to the beams
 * hangs under laserAnchor: the triggers that the controller switches, and the BeamArm objects that
 * only draw. In each LateUpdate an arm reads the controller's beam state and fits its light, floor
 * stripe and sparks to the distance to the wall. The anchor has to exist before triggers or arms
 * are added, and the arms also need the finished BossLook.
 */
#include "battle/bosses/boss_attack_collider_controller.h"
#include "battle/bosses/laser_boss_controller.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/particle_system.h"
#include "scenes/bosses/boss_look.h"
#include "scenes/bosses/boss_shapes.h"
#include "scenes/bosses/bosses.h"
#include "scenes/layers.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

using namespace boss_shapes;

using BeamState = LaserBossController::BeamState;

constexpr Color kMagenta = Hex(0xff45d0);
constexpr float kAttackCoolTime = 6;
// On the body's own scale, where the cube is 1 high. kBeamHeight and kStripeHeight belong to the
// arms and triggers outside the body.
constexpr float kEmitterHeight = 0.3f;
constexpr float kBeamHeight = 1;
constexpr float kStripeHeight = 0.06f;

// An emitter on every side under an eye, and a coil on every corner.
void Marks(MeshBuilder& b) {
  Skirt(b);
  b.Around(4, [&] {
    b.Group({.at = {0, kEmitterHeight, 0.5f}, .turn = {90, 0, 0}}, [&] {
      b.Cylinder(0.24f, 0.12f, {.color = kIron, .bevel = 0.03f, .sides = 8});
      b.Tube(0.1f, 0.16f, 0.2f, {.at = {0, 0.14f, 0}, .color = kSteel, .sides = 8});
    });
    Horn(b, {{0.25f, kEmitterHeight, 0.5f}, {0.27f, kEmitterHeight, 0.72f}, {0.15f, kEmitterHeight, 0.92f}}, 0.06f,
         {.color = kIvory, .glow = 0.2f, .mirror = true});
    OnFront(b, [&] { b.Box({0.66f, 0.08f, 0.22f}, {.at = {0, 0, 0.24f}, .color = kInk, .bevel = 0.035f}); });
    b.Cylinder(0.11f, 0.16f, {.at = {0.41f, 1.03f, 0.41f}, .color = kIron, .taper = {0.7f, 0.7f}, .sides = 6});
    Emblem(b, Tooth(), {.at = {0, 1, 0.39f}, .scale = {0.24f, 1, 0.14f}, .color = kIvory});
  });
}

void Lamps(MeshBuilder& b) {
  b.Around(4, [&] {
    // Sits in the mouth of the emitter: the tube's middle is at 0.5 + 0.14 = 0.64, and half of its
    // 0.2 length brings the front to 0.74.
    b.Sphere(0.11f, {.at = {0, kEmitterHeight, 0.74f}, .sides = 8});
    b.Sphere(0.075f, {.at = {0.41f, 1.19f, 0.41f}, .scale = {1, 1.7f, 1}, .sides = 4});
    OnFront(b, [&] {
      b.Extrude({{0.04f, -0.05f}, {0.26f, -0.04f}, {0.28f, 0.07f}, {0.04f, 0}}, 0.1f,
                {.at = {0, 0, 0.24f}, .mirror = true});
    });
  });
}

// One of the four arms of the cross, along its object's +z, from the emitter to the wall. A stripe on the floor is
// exactly as wide as what hurts.
class BeamArm : public Component {
 public:
  BeamArm(LaserBossController& owner, BossLook& bossLook) : boss(owner), look(bossLook) {}

  LineRenderer* light = nullptr;
  LineRenderer* stripe = nullptr;
  ParticleSystem* impact = nullptr;

  // The light is on in every state but Off, and the stripe only while warning or firing, so a
  // fading beam no longer marks the floor.
  void LateUpdate() override {
    const BeamState state = boss.Beams();
    const bool isFiring = state == BeamState::Firing;
    light->SetEnabled(state != BeamState::Off);
    stripe->SetEnabled(isFiring || state == BeamState::Warning);
    // Play and Stop are called only when the sparks are not yet as they should be, so they are not
    // restarted in every frame. This has to come before the return below, or a beam that goes
    // straight to Off would leave them running.
    if (isFiring != impact->IsEmitting()) isFiring ? impact->Play() : impact->Stop();
    if (state == BeamState::Off) return;

    const float length = look.DistanceToWall(Owner().Forward());
    // The light starts clear of the body, but never beyond the wall. With an EnemySize of 2 it
    // starts at 3; if the wall is 2.5 away it shrinks to nothing there and does not run backwards.
    const float start = std::min(boss.EnemySize * 1.5f, length);
    light->points = {{0, kBeamHeight, start}, {0, kBeamHeight, length}};
    stripe->points = {{0, kStripeHeight, 0}, {0, kStripeHeight, length}};
    // Uses the end of the light that was just set, so the sparks stay on the wall while the cross
    // turns.
    impact->Owner().SetLocalPosition(light->points.back());

    // Between -1 and 1. A firing beam trembles about 7 times a second with a width of 1.7 to 2.1;
    // a warning stripe breathes about 3 times a second with an alpha of 0.12 to 0.36.
    const float pulse = static_cast<float>(std::sin(Time::Elapsed() * (isFiring ? 45 : 18)));
    light->style.width = isFiring ? 1.9f + 0.2f * pulse : 0.3f;
    light->style.color = kMagenta.WithAlpha(state == BeamState::Fading ? 0.3f : 1);
    stripe->style.color = kMagenta.WithAlpha(isFiring ? 0.5f : 0.24f + 0.12f * pulse);
  }

 private:
  LaserBossController& boss;
  BossLook& look;
};

void AddArm(LaserBossController& boss, BossLook& look, float yaw) {
  Object& object = boss.laserAnchor->AddChild("Arm");
  object.SetLocalRotation(Yaw(yaw));
  auto& arm = object.Add<BeamArm>(boss, look);
  arm.light = &object.Add<LineRenderer>();
  arm.stripe = &object.Add<LineRenderer>(LineStyle{.width = 1, .glowing = false, .flat = true});
  // The points are written along the arm's own z axis, so both lines have to read them as local.
  // Otherwise they would ignore the anchor's turning.
  arm.light->local = arm.stripe->local = true;
  arm.impact = &AddParticles(object, {.kind = ParticleKind::Spark,
                                      .rate = 50,
                                      .loop = true,
                                      .life = {0.2f, 0.4f},
                                      .shape = EmitterShape::Dome,
                                      .speed = {5, 11},
                                      .gravity = 20,
                                      .size = 0.2f,
                                      .color = kWhite,
                                      .endColor = kMagenta});
  AddParticles(arm.impact->Owner(),
               {.rate = 14, .loop = true, .life = 0.15f, .size = 2.6f, .color = kMagenta, .local = true});
}

// Makes the part of a beam that hurts. The same index goes to both of the controller's arrays and
// sets the angle: index 3 gives 270 degrees, in step with the arms.
void AddBeamTrigger(LaserBossController& boss, size_t index) {
  constexpr float kUnit = LaserBossController::kBeamUnit;
  Object& object = boss.laserAnchor->AddChild("Beam", kUp * kBeamHeight);
  object.SetLocalRotation(Yaw(90.0f * index));
  auto& beam = object.Add<BossAttackColliderController>();
  // Centred at height 1 and 2 high, so it reaches from the floor up to 2.
  beam.attackCollider =
      &object.Add<Collider>(ColliderOptions{.layer = Layer::BossAttack, .size = {kUnit, 2 * kBeamHeight, kUnit}});
  // Starts switched off, so that nothing hurts before the controller turns it on. The collider is
  // assigned first because this call is about it.
  beam.SetOnOffAttackCollider(false);
  boss.attackCollider[index] = &beam;
  boss.laserTransform[index] = &object;
}

}  // namespace

EnemyController& BuildLaserBoss(Object& object) {
  auto& boss = object.Add<LaserBossController>();
  boss.attackCoolTime = kAttackCoolTime;
  boss.laserAnchor = &object.AddChild("LaserAnchor");
  boss.laserSfx = &AddSound(object, sound::kBossLaserHum);
  boss.laserAttackSfx = &AddSound(object, sound::kBossLaserBeam);
  for (size_t i = 0; i < boss.attackCollider.size(); ++i) AddBeamTrigger(boss, i);

  BossLook& look = BossLook::Dress(boss, kMagenta, Marks);
  // The body turns with the cross, which keeps the emitters behind their beams.
  look.heading = [&boss] { return boss.laserAnchor->Forward(); };
  look.AddLamps({0, 0.5f, 0}, Lamps);
  for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) AddArm(boss, look, yaw);
  return boss;
}

}  // namespace brakkon
