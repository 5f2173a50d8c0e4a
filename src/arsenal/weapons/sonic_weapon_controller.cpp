/*
 * Plays one reusable shock wave, made in Start, on contact with an enemy. Contacts reported by the
 * carrier and by this object's own trigger meet in OnContact and share one delay.
 */
#include "arsenal/weapons/sonic_weapon_controller.h"

#include "arsenal/abilities/sonic_shock_controller.h"
#include "arsenal/countdown.h"
#include "battle/enemy_controller.h"
#include "battle/fx_manager.h"

namespace brakkon {
namespace {

constexpr Vec3 kWavePosition{0, 0.3f, 0};
constexpr float kWaveDelay = 0.5f;
constexpr float kEscortWaveDelay = 10;

}  // namespace

void SonicWeaponController::Start() {
  sonicShock = Instantiate(FxManager::Instance->sonicShockWavePrefab, {.parent = &Owner(), .position = kWavePosition})
                   .Get<SonicShockController>();
}

void SonicWeaponController::Update() { CountDown(sonicWaveDelay); }

void SonicWeaponController::OnTriggerEnter(Collider& other) {
  if (EnemyController::Of(other)) OnContact();
}

void SonicWeaponController::OnContact() {
  // A touch during the delay is dropped, not saved up. The delay starts at 0, so the first touch
  // is answered at once.
  if (sonicWaveDelay > 0) return;
  sonicWaveDelay = isEscort ? kEscortWaveDelay : kWaveDelay;
  sonicShock->PlayShockWave();
  shockWaveSfx->Play();
}

}  // namespace brakkon
