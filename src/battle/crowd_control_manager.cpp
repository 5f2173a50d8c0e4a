/*
 * Keeps the timers and the one recovering factor that slow, freeze or stun an enemy, and folds
 * them into a single multiplier for its speed. The setters start or refresh an effect and show its
 * particles; Update runs everything down and hides particles that no timer needs any more.
 */
#include "battle/crowd_control_manager.h"

#include "data/user_config.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

constexpr float kSonicRecoveryPerSecond = 0.2f;
constexpr float kLightningBoltTime = 0.12f;

void Show(ParticleSystem& fx) {
  if (!fx.IsEmitting()) fx.Play();
}

void Hide(ParticleSystem& fx) {
  fx.Stop();
  fx.Clear();
}

}  // namespace

void CrowdControlManager::SetSonicWaveSlow() { sonicWaveMoveSpeedPer = UserConfig::Instance->shockWaveCubeSlowPer; }

void CrowdControlManager::SetPathOfFrostSlow() {
  Show(*freezingFx);
  pathOfFrostSlowDuration = UserConfig::Instance->pathOfFrostSlotDuration;
}

void CrowdControlManager::SetIcicleSlow() {
  Show(*freezingFx);
  icicleSlowDuration = UserConfig::Instance->icicleDuration;
}

void CrowdControlManager::SetThunderStormCC() { Stun(UserConfig::Instance->thunderStormStunTime); }

void CrowdControlManager::SetLightningShieldCC() { Stun(UserConfig::Instance->lightningShieldStunTime); }

void CrowdControlManager::Stun(float seconds) {
  Show(*lightningShockFx);
  // The longer stun wins: with 1.2 seconds left, a new one of 0.5 changes nothing.
  thunderStormParalyzeDuration = std::max(thunderStormParalyzeDuration, seconds);
}

void CrowdControlManager::SetLightningBoltCC() {
  Show(*lightningShockFx);
  lightningBoltDuration = kLightningBoltTime;
}

// Leaves the particles alone; the next Update finds the timers at 0 and hides what still emits.
void CrowdControlManager::ResetCrowdControl() {
  sonicWaveMoveSpeedPer = 1;
  pathOfFrostSlowDuration = icicleSlowDuration = thunderStormParalyzeDuration = lightningBoltDuration = 0;
}

float CrowdControlManager::GetCrowdControlMoveSpeed() const {
  // These two stop the enemy outright. Otherwise a sonic factor of 0.6 and a frost factor of 0.5,
  // say, leave it 0.3 of its speed.
  if (icicleSlowDuration > 0 || thunderStormParalyzeDuration > 0) return 0;
  return sonicWaveMoveSpeedPer * (pathOfFrostSlowDuration > 0 ? UserConfig::Instance->pathOfFrostSlowPer : 1);
}

void CrowdControlManager::Update() {
  const float delta = Time::Delta();
  // From 0.5 the way back takes 2.5 seconds; the cap keeps the factor from speeding the enemy up.
  sonicWaveMoveSpeedPer = std::min(sonicWaveMoveSpeedPer + kSonicRecoveryPerSecond * delta, 1.0f);
  for (float* duration :
       {&pathOfFrostSlowDuration, &icicleSlowDuration, &thunderStormParalyzeDuration, &lightningBoltDuration}) {
    if (*duration > 0) *duration -= delta;
  }
  if (!GetIsFrozen() && freezingFx->IsEmitting()) Hide(*freezingFx);
  if (!GetIsLightning() && lightningShockFx->IsEmitting()) Hide(*lightningShockFx);
}

}  // namespace brakkon
