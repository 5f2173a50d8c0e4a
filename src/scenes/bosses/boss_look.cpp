/*
 * Animates a boss from what its rules report. Dress prepares the object and parks it; lamps,
 * pupils and attack effects are optional and are added afterwards. Each frame LateUpdate first
 * works out the charge from the time left to the attack, then poses the body, which trembles with
 * that charge, and last moves the pupils. Without lamps the charge is not worked out and stays 0.
 */
#include "scenes/bosses/boss_look.h"

#include "arsenal/tank_controller.h"
#include "battle/in_game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "scenes/battle/enemy_parts.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

constexpr float kChargeTime = 1;
// Rates for Easing, which makes the motion independent of the frame rate: at 12 and 60 frames a
// second, about 18% of the rest is covered in each frame.
constexpr float kTurnRate = 12;
constexpr float kSettleRate = 7;
constexpr float kAttackRearing = 12;
// The camera looks steeply down, so a face is lifted towards it.
constexpr float kFaceTilt = 10;
constexpr float kTremble = 2;
constexpr float kRocksPerUnit = 2;

// The share of the way that something which eases at `rate` goes in this frame.
float Easing(float rate) { return 1 - std::exp(-rate * Time::Delta()); }

}  // namespace

BossLook& BossLook::Dress(BossBase& boss, Color accent, const Shapes& marks) {
  Object& object = boss.Owner();
  // Makes the model that Body() returns, so it must precede AddPart.
  AddEnemyParts(boss);
  // Parked before the look is added, so that OnEnable, which uses `voice`, cannot run until that
  // is set.
  object.SetActive(false);
  BossLook& look = object.Add<BossLook>(boss, accent);
  look.voice = &AddSound(object, sound::kBossSummon);
  look.AddPart("Marks", marks);
  return look;
}

Object& BossLook::Body() const { return boss.modelRenderer->Owner(); }

Object& BossLook::AddPart(const std::string& name, const Shapes& shapes, Vec3 at) {
  // The object's name keeps the bosses' meshes apart, as in "AbsorbBossTeeth".
  return AddModel(Body(), name, SharedMesh(Owner().name + name, shapes), {}, at).Owner();
}

void BossLook::AddLamps(Vec3 focus, const Shapes& shapes) {
  lamps = AddPart("Lamps", shapes).Get<MeshRenderer>();
  lamps->material = {.shading = Shading::Unlit, .castsShadow = false};
  // The negative speed draws the sparks inwards: in 0.3 seconds they cover 0.78 of the 1.1 to the
  // focus. The sparks and the halo are set along with `lamps`, so ShowCharge needs no checks of
  // its own.
  chargeSparks = &AddParticles(Body(),
                               {.kind = ParticleKind::Spark,
                                .rate = 45,
                                .duration = kChargeTime - 0.2f,
                                .life = 0.3f,
                                .shape = EmitterShape::Circle,
                                .radius = 1.1f,
                                .speed = -2.6f,
                                .size = 0.08f,
                                .stretch = 0.1f,
                                .color = accent,
                                .endColor = kWhite,
                                .fadeIn = 0.3f,
                                .fadeOut = 0.2f,
                                .local = true},
                               focus);
  chargeGlow = &chargeSparks->Owner().Add<Halo>(accent, 0.0f);
}

void BossLook::AddPupils(float reach, const Shapes& shapes) {
  pupils = &AddPart("Pupils", shapes);
  pupils->Get<MeshRenderer>()->material.castsShadow = false;
  pupilReach = reach;
}

void BossLook::Perform(const AudioClip& clip, ParticleSystem* burst) {
  // Keeps a copy of the clip but only a pointer to the burst, which must live as long as the boss.
  // A second call replaces the first.
  boss.onAttack = [this, clip, burst] {
    voice->PlayOneShot(clip);
    Rear(kAttackRearing);
    if (burst) burst->Play();
  };
}

float BossLook::DistanceToWall(Vec3 direction) const {
  const Vec3 from = Owner().Position();
  const auto along = [](float at, float step, float wall) {
    // For a wall at 10 and a boss at 4, a step of 1 gives 6 and a step of -1 gives 14. An axis
    // without movement never meets its wall. `direction` must have length 1 for the result to be a
    // distance.
    return step == 0 ? INFINITY : (std::copysign(wall, step) - at) / step;
  };
  return std::max(0.0f, std::min(along(from.x, direction.x, InGameManager::kMapWidth),
                                 along(from.z, direction.z, InGameManager::kMapHeight)));
}

void BossLook::OnEnable() {
  charge = 0;
  rearing = 0;
  voice->Play();
}

void BossLook::LateUpdate() {
  if (lamps) ShowCharge();
  Pose();
  if (!pupils) return;
  const Vec3 gaze = Normalize(TankController::Instance->CurrentPosition - Owner().Position());
  // The tank's z becomes height on the face, at half the reach, as the eye is wider than it is
  // high.
  const Vec3 goal = Vec3(gaze.x, gaze.z / 2, 0) * pupilReach;
  pupils->SetLocalPosition(Lerp(pupils->LocalPosition(), goal, Easing(kTurnRate)));
}

void BossLook::ShowCharge() {
  const float before = charge;
  // With 0.25 seconds left the charge is 0.75; with more than a second, or no attack due, it is 0.
  charge = Clamp01(1 - boss.SecondsToAttack().value_or(kChargeTime) / kChargeTime);
  // Only the step up from 0 starts the sound and sparks, so they come once per charge.
  if (before == 0 && charge > 0) {
    voice->PlayOneShot(sound::kBossCharge);
    chargeSparks->Play();
  }
  lamps->material.color = Lerp(accent, kWhite, 0.8f * charge);
  chargeGlow->size = charge;
  chargeGlow->SetEnabled(charge > 0);
}

void BossLook::Pose() {
  // A zero heading has no direction, so the boss keeps the way it last faced.
  if (const Vec3 front = heading ? heading() : kZero; front != kZero) {
    facing = Lerp(facing, LookRotation(front), Easing(kTurnRate));
  }
  const Vec3 position = Owner().Position();
  // Adds the way since the last frame and stores the new position in one go. The remainder keeps
  // the angle within one turn, even after a long jump.
  stride = std::fmod(stride + Distance(position, std::exchange(lastPosition, position)) * kRocksPerUnit, 2 * kPi);
  rearing = Lerp(rearing, 0, Easing(kSettleRate));

  const float tremble = kTremble * charge * static_cast<float>(std::sin(Time::Elapsed() * 55));
  // A boss with a heading has its front on +z instead of -z, so tipping back takes the opposite
  // sign, and it gets no tilt to the camera.
  Body().SetLocalRotation(facing *
                          Euler(heading ? -rearing : rearing + kFaceTilt, 0, waddle * std::sin(stride) + tremble));
}

}  // namespace brakkon
