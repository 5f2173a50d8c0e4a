/*
 * Runs a beam whose hits come from trigger entries. SetOnLaser starts it and a routine that will
 * end it, while FixedUpdate switches the collider off and on in between to bring about new
 * entries. SetOffLaser is the early way out.
 */
#include "arsenal/weapons/laser_controller.h"

#include "arsenal/damage.h"
#include "battle/enemy_controller.h"
#include "data/user_config.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"

namespace brakkon {
namespace {

constexpr float kLaserTick = 0.05f;
constexpr float kAfterglowTime = 0.3f;

}  // namespace

void LaserController::SetOnLaser(float newDamage, float duration) {
  isEnabled = true;
  damage = newDamage;
  laserChagingFx->Play();
  laserBodyFx->Play();
  laserSfx->Play();
  localCollider->SetEnabled(true);
  // The collider first stays on for the configured time; the quick blinking starts after that.
  elapsedLaserTick = UserConfig::Instance->laserAttackCoolTime;
  StartRoutine(EndAfter(duration));
}

void LaserController::SetOffLaser() {
  // A routine left waiting would later cut off the effects of the next beam.
  StopAllRoutines();
  EndBeam();
  laserChagingFx->Stop();
}

Routine LaserController::EndAfter(float duration) {
  co_await Seconds(duration);
  EndBeam();
  co_await Seconds(kAfterglowTime);
  laserChagingFx->Stop();
}

void LaserController::EndBeam() {
  isEnabled = false;
  laserBodyFx->Stop();
  laserSfx->Stop();
  localCollider->SetEnabled(false);
}

void LaserController::FixedUpdate() {
  // Without this check the blinking would switch the collider back on after the beam had ended.
  if (!isEnabled) return;
  elapsedLaserTick -= Time::Delta();
  if (elapsedLaserTick > 0) return;
  // Each tick flips the collider once, so a full cycle of off and on takes two ticks, about 0.1
  // seconds.
  elapsedLaserTick = kLaserTick;
  localCollider->SetEnabled(!localCollider->Enabled());
}

// Sounds run in real time, and the hum must not last through a pause.
void LaserController::Update() { laserSfx->mute = Time::Delta() == 0; }

void LaserController::OnTriggerEnter(Collider& other) {
  if (EnemyController* enemy = EnemyController::Of(other)) Strike(*enemy, damage, Owner().Forward());
}

}  // namespace brakkon
