/*
 * Turns a trigger collider on for a moment, so that enemies entering it are hurt slightly and
 * slowed. PlayShockWave opens that window, and OnTriggerEnter handles each collider that arrives,
 * passing over those that belong to no enemy.
 */
#include "arsenal/abilities/sonic_shock_controller.h"

#include "battle/enemy_controller.h"
#include "platform/core/camera_shaker.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"

namespace brakkon {
namespace {

constexpr Shake kShake{.magnitude = 3, .roughness = 10, .fadeIn = 0, .fadeOut = 0.5f};
constexpr float kActiveTime = 0.1f;
constexpr float kDamage = 0.1f;

}  // namespace

void SonicShockController::PlayShockWave() {
  sonickFx->Play();
  CameraShaker::Instance->ShakeOnce(kShake);
  localCollider->SetEnabled(true);
  Invoke(kActiveTime, [this] { localCollider->SetEnabled(false); });
}

void SonicShockController::OnTriggerEnter(Collider& other) {
  EnemyController* enemy = EnemyController::Of(other);
  if (!enemy) return;
  // The negative amount takes health away, and the direction points outward from the wave's
  // centre.
  enemy->AddHp(-kDamage, /*isFlicking=*/true, Normalize(enemy->CurrentPosition - Owner().Position()));
  enemy->SetSonicWaveSlow();
}

}  // namespace brakkon
