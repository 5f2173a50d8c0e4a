/*
 * Carries the shields and buff effects from tank to tank. Awake makes the three effects as
 * children of this object, so they move along when SetTarget attaches it to another tank. They
 * must exist before Start, whose Clear stops them.
 */
#include "arsenal/tank_buff_controller.h"

#include "arsenal/abilities/lightning_shield_controller.h"
#include "arsenal/abilities/shield_controller.h"
#include "battle/fx_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {

void TankBuffController::Awake() {
  const FxManager& fx = *FxManager::Instance;
  const auto create = [this](const Prefab& prefab) {
    return Instantiate(prefab, {.parent = &Owner()}).Get<ParticleSystem>();
  };
  FrenzyFx = create(fx.frenzyFxPrefab);
  RampageFx = create(fx.rampageFxPrefab);
  EscapeSystemFx = create(fx.escapeFxPrefab);
}

void TankBuffController::SetTarget(Object& target) {
  Owner().SetParent(&target);
  Owner().SetLocalPosition(kZero);
}

void TankBuffController::PlayBuff(ParticleSystem& buffFx) {
  // Repeated calls during a running buff neither restart the effect nor repeat the sound.
  if (buffFx.IsEmitting()) return;
  buffFx.Play();
  buffSfx->Play();
}

void TankBuffController::Clear() {
  Shield->SetOnOffShield(false);
  LightningShield->SetOnOffLightningShield(false);
  for (ParticleSystem* buffFx : {FrenzyFx, RampageFx, EscapeSystemFx}) buffFx->Stop();
}

}  // namespace brakkon
