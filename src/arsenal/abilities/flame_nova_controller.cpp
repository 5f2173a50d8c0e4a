/*
 * Start builds the jets once as children of this object and hooks the trigger up to Burn; each
 * FireFlameNova then reuses them. The jets run outwards, their parent turns, and the trigger
 * grows, all within the same half second. Running tweens are cancelled before anything is reset,
 * or they would go on moving it.
 */
#include "arsenal/abilities/flame_nova_controller.h"

#include "arsenal/damage.h"
#include "arsenal/tank_controller.h"
#include "arsenal/targeting.h"
#include "battle/enemy_controller.h"
#include "data/user_config.h"
#include "platform/audio/audio_source.h"
#include "platform/core/tween.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

constexpr int kJetCount = 10;
constexpr float kReach = 7.5f;
constexpr float kDuration = 0.5f;
constexpr Vec3 kWhirl{0, 120, 0};

}  // namespace

void FlameNovaController::Start() {
  for (int i = 0; i < kJetCount; ++i) {
    // Ten jets share the circle, 36 degrees apart: jet 3 faces 108.
    Object& jet = Instantiate(flameNovaFx, {.parent = &Owner(), .rotation = Yaw(i * 360.0f / kJetCount)});
    flameList.push_back(jet.Get<ParticleSystem>());
  }
  colliderNode->Add<EnemyTrigger>().onEnter = [this](EnemyController& enemy) { Burn(enemy); };
  colliderNode->SetActive(false);
}

void FlameNovaController::FireFlameNova(Vec3 pos) {
  damage = AbilityDamage(UserConfig::Instance->fireStormDamageMultiply);
  fireStormSfx->Play();

  // A nova that is still spreading starts over.
  Tween(Owner()).Cancel();
  // Without the reset, the next whirl would start from where the last one ended.
  Owner().SetPose(pos, kNoRotation);
  Tween(Owner()).Rotate(kWhirl, {.duration = kDuration, .ease = Ease::InQuad});
  for (ParticleSystem* jet : flameList) SendJet(*jet);

  Tween(*colliderNode).Cancel();
  // Off while the scale returns to one, so a trigger left wide by the last nova is not live at its
  // old size.
  colliderNode->SetActive(false);
  colliderNode->SetLocalScale(kOne);
  colliderNode->SetActive(true);
  Tween(*colliderNode).Scale(kOne * kReach, {.duration = kDuration, .onComplete = [this] {
                                               colliderNode->SetActive(false);
                                             }});
}

void FlameNovaController::SendJet(ParticleSystem& jet) {
  Object& object = jet.Owner();
  Tween(object).Cancel();
  object.SetLocalPosition(kZero);
  jet.Play();
  // The goal is in the parent's space, 7.5 units out along the jet's own heading, so the parent's
  // whirl bends the path into a curve.
  Tween(object).MoveLocal(object.LocalRotation() * kForward * kReach,
                          {.duration = kDuration, .onComplete = [&jet] { jet.Stop(); }});
}

void FlameNovaController::Burn(EnemyController& enemy) {
  Strike(enemy, damage, Normalize(enemy.CurrentPosition - TankController::Instance->CurrentPosition));
  enemy.SetBurning(AbilityType::FlameNova);
}

}  // namespace brakkon
