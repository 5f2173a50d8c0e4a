/*
 * While the shield is up and whole, FixedUpdate looks for enemies that touch it, and a contact
 * breaks it. Update then counts the wait down and raises it through SetOnOffShield, which clears
 * IsBroken so that the search resumes.
 */
#include "arsenal/abilities/shield_controller.h"

#include "arsenal/damage.h"
#include "arsenal/tank_controller.h"
#include "arsenal/targeting.h"
#include "battle/enemy_manager.h"
#include "data/user_config.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {

void ShieldController::SetOnOffShield(bool isOn) {
  IsBroken = false;
  IsEnabled = isOn;
  shieldObj->SetActive(isOn);
  if (isOn) raiseSfx->Play();
}

void ShieldController::ShieldBreak() {
  currentShieldCoolTime = ShieldRegenTime(UserConfig::Instance->shieldRegenTime);
  // Several enemies can touch in one step. Each call restarts the wait above, but only the first
  // hides the shield and plays the effects.
  if (std::exchange(IsBroken, true)) return;
  shieldObj->SetActive(false);
  breakFx->Play();
  breakSfx->Play();
}

void ShieldController::FixedUpdate() {
  if (!IsEnabled || IsBroken) return;
  TankController& tank = *TankController::Instance;

  // A contact takes enemies off the list and puts their halves on it, so first note who is touching.
  std::vector<std::pair<EnemyController*, int>> touching;
  for (EnemyController* enemy : EnemyManager::Instance->EnemyList) {
    if (Touches(*enemy, tank.CurrentPosition, UserConfig::tankShieldSize)) touching.emplace_back(enemy, enemy->Life());
  }
  for (const auto& [enemy, life] : touching) {
    // Passes over an enemy that an earlier turn of this loop has switched off, or whose Life has
    // changed since it was noted.
    if (enemy->Life() != life || !enemy->Owner().IsActive()) continue;
    enemy->OnCollisionToTank(enemy->CurrentPosition - tank.CurrentPosition);
    ShieldBreak();
    tank.OnCollision(enemy, /*isShield=*/true);
  }
}

void ShieldController::Update() {
  if (!IsEnabled || !IsBroken || !IsFighting()) return;
  currentShieldCoolTime -= Time::Delta();
  if (currentShieldCoolTime < 0) SetOnOffShield(true);
}

}  // namespace brakkon
