/*
 * Takes a spike through rising, standing and sinking by chained tweens, and lets a second
 * controller choose which spikes to raise. That one hands enemy positions to half of its array,
 * after which each spike runs by itself until SetOffIcicle parks it. The collider is live from the
 * summons until then, so a standing spike still hurts those who walk into it.
 */
#include "arsenal/abilities/icicle_controller.h"

#include "arsenal/damage.h"
#include "battle/enemy_manager.h"
#include "data/user_config.h"
#include "platform/audio/audio_source.h"
#include "platform/core/tween.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"

namespace brakkon {
namespace {

constexpr Vec3 kParkPosition{200, -100, 0};
constexpr float kRiseTime = 0.3f;
constexpr float kStandTime = 0.7f;
constexpr float kSinkTime = 0.1f;

}  // namespace

void IcicleController::SummonIcicle(Vec3 pos) {
  // A spike still in use drops its running tween here and starts again from its sunk height.
  SetOffIcicle();
  Owner().SetPosition(pos);
  localCollider->SetEnabled(true);
  frozenDustFx->Play();
  Tween(*icicleTransform).MoveLocalY(kRisenHeight, {.duration = kRiseTime, .ease = Ease::OutQuad, .onComplete = [this] {
                                                      Sink();
                                                    }});
}

void IcicleController::Sink() {
  frozenDustFx->Stop();
  // With the rise of 0.3 seconds, the stand of 0.7 and this sinking of 0.1, a spike is out for 1.1
  // seconds.
  Tween(*icicleTransform).MoveLocalY(kSunkHeight, {.duration = kSinkTime, .delay = kStandTime, .onComplete = [this] {
                                                     SetOffIcicle();
                                                   }});
}

void IcicleController::SetOffIcicle() {
  Tween(*icicleTransform).Cancel();
  Owner().SetPosition(kParkPosition);
  icicleTransform->SetLocalPosition(kUp * kSunkHeight);
  localCollider->SetEnabled(false);
  frozenDustFx->Stop();
}

void IcicleController::OnTriggerEnter(Collider& other) {
  EnemyController* enemy = EnemyController::Of(other);
  if (!enemy) return;
  const Vec3 direction = Normalize(Horizontal(enemy->CurrentPosition - Owner().Position()));
  Strike(*enemy, AbilityDamage(UserConfig::Instance->icicleDamageMultiply), direction);
  enemy->SetIcicleSlow();
}

void IcicleAbilityController::SummonIcicle() {
  // Flips between 0 and 3: 3 - 0 picks slots 3 to 5, then 3 - 3 picks slots 0 to 2.
  startIndex = kVolleySize - startIndex;
  icicleSfx->Play();
  const std::vector<EnemyController*>& enemies = EnemyManager::Instance->EnemyList;
  // Two enemies raise two spikes, and an empty list raises none.
  const int count = std::min(static_cast<int>(enemies.size()), kVolleySize);
  for (int i = 0; i < count; ++i) icicle[startIndex + i]->SummonIcicle(enemies[i]->CurrentPosition);
}

void IcicleAbilityController::ClearAllIcicle() {
  for (IcicleController* spike : icicle) spike->SetOffIcicle();
}

}  // namespace brakkon
