/*
 * Runs two separate fires on one enemy and turns them into periodic strikes. Lighting a fire sets
 * its remaining time and starts the particle effect; Update then counts each fire down and strikes
 * whenever a full tick has built up. Both share the one effect, so Update stops it only when
 * neither is burning.
 */
#include "battle/burning_controller.h"

#include "arsenal/damage.h"
#include "arsenal/tank_controller.h"
#include "battle/enemy_controller.h"
#include "data/user_config.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {

void BurningController::Awake() { enemy = Owner().Get<EnemyController>(); }

void BurningController::SetBlaze() { Ignite(blaze, UserConfig::Instance->blazeBurningDuration); }

void BurningController::SetFlameNovaBurning() { Ignite(flameNova, UserConfig::Instance->fireStormBurningDuration); }

void BurningController::Ignite(Fire& fire, float duration) {
  if (!burningFx->IsEmitting()) burningFx->Play();
  // Without this test, relighting a fire more often than its tick would keep putting its damage
  // off.
  if (fire.duration <= 0) fire.tickElapsedTime = 0;
  fire.duration = duration;
}

void BurningController::ResetBurning() {
  blaze.duration = flameNova.duration = 0;
  burningFx->Stop();
}

void BurningController::Update() {
  const UserConfig& config = *UserConfig::Instance;
  if (blaze.duration > 0) {
    Burn(blaze, config.blazeBurningTick, config.blazeBurningDamageMultiply);
    if (!GetIsBurning()) burningFx->Stop();
  }
  if (flameNova.duration > 0) {
    Burn(flameNova, config.fireStormBurningTick, config.fireStormBurningDamageMultiply);
    if (!GetIsBurning()) {
      burningFx->Stop();
      burningFx->Clear();
    }
  }
}

void BurningController::Burn(Fire& fire, float tick, float damageMultiply) {
  fire.duration -= Time::Delta();
  fire.tickElapsedTime += Time::Delta();
  if (fire.tickElapsedTime < tick) return;
  // The surplus is carried over, not dropped: with a tick of 0.5, a total of 0.53 leaves 0.03
  // towards the next strike.
  fire.tickElapsedTime -= tick;
  const Vec3 fromTank = Normalize(enemy->CurrentPosition - TankController::Instance->CurrentPosition);
  Strike(*enemy, AbilityDamage(damageMultiply), fromTank, {.flash = false});
}

}  // namespace brakkon
