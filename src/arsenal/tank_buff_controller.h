#pragma once

#include "platform/core/component.h"

namespace brakkon {

class AudioSource;
class LightningShieldController;
class ParticleSystem;
class ShieldController;

// Rides on the tank being driven and carries its two shields and the effects of its three timed buffs.
class TankBuffController : public Component {
 public:
  ShieldController* Shield = nullptr;
  LightningShieldController* LightningShield = nullptr;
  AudioSource* buffSfx = nullptr;
  AudioSource* tankHitSfx = nullptr;

  ParticleSystem* FrenzyFx = nullptr;
  ParticleSystem* RampageFx = nullptr;
  ParticleSystem* EscapeSystemFx = nullptr;

  void SetTarget(Object& target);
  // Starts one of the three effects, with a sound, unless it is running.
  void PlayBuff(ParticleSystem& buffFx);
  // Switches off both shields and all three effects.
  void Clear();

  void Awake() override;
  void Start() override { Clear(); }
};

}  // namespace brakkon
