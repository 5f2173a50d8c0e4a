/*
 * Keeps each orb either charged or regrowing. FixedUpdate looks for an enemy at the charged ones,
 * and Discharge starts the wait; LateUpdate turns the ring and counts that wait down until Charge
 * ends it.
 */
#include "arsenal/abilities/lightning_shield_controller.h"

#include "arsenal/damage.h"
#include "arsenal/targeting.h"
#include "battle/enemy_controller.h"
#include "data/user_config.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

constexpr float kDegreesPerSecond = 180;

void Charge(LightningShieldController::Orb& orb) {
  orb.isEnabled = true;
  orb.lightningFx->Play();
}

void Discharge(LightningShieldController::Orb& orb, EnemyController& enemy) {
  orb.explosionFx->Play();
  orb.explosionSfx->Play();
  orb.lightningFx->Stop();
  orb.lightningFx->Clear();
  orb.isEnabled = false;
  // Asked for at each discharge, so a changed regrowth time counts from the next one on.
  orb.currentRegenTime = ShieldRegenTime(UserConfig::Instance->lightningShieldRegenTime);
  enemy.SetLightningShieldCC();
}

}  // namespace

void LightningShieldController::SetOnOffLightningShield(bool isOn) {
  Owner().SetActive(isOn);
  // Switching on charges each orb at once, whatever wait it had left.
  if (isOn) std::ranges::for_each(orbs, Charge);
}

void LightningShieldController::FixedUpdate() {
  for (Orb& orb : orbs) {
    if (!orb.isEnabled) continue;
    if (EnemyController* enemy = FirstEnemyTouching(orb.lightningFx->Owner().Position(), size)) Discharge(orb, *enemy);
  }
}

void LightningShieldController::LateUpdate() {
  angle = std::fmod(angle + kDegreesPerSecond * Time::Delta(), 360.0f);
  Owner().SetRotation(Yaw(angle));
  // Outside a fight the ring still turns, but the waits stand still.
  if (!IsFighting()) return;
  for (Orb& orb : orbs) {
    if (orb.isEnabled) continue;
    orb.currentRegenTime -= Time::Delta();
    if (orb.currentRegenTime < 0) Charge(orb);
  }
}

}  // namespace brakkon
