#pragma once

#include "platform/core/component.h"

namespace brakkon {

class ParticleSystem;

// The slows, freezes and stuns on one enemy. They are independent, and their factors multiply.
class CrowdControlManager : public Component {
 public:
  ParticleSystem* freezingFx = nullptr;
  ParticleSystem* lightningShockFx = nullptr;

  void SetSonicWaveSlow();
  void SetPathOfFrostSlow();
  void SetIcicleSlow();
  void SetThunderStormCC();
  void SetLightningShieldCC();
  // Only shows; it does not slow.
  void SetLightningBoltCC();
  void ResetCrowdControl();

  float GetCrowdControlMoveSpeed() const;
  bool GetIsFrozen() const { return pathOfFrostSlowDuration > 0 || icicleSlowDuration > 0; }
  bool GetIsLightning() const { return thunderStormParalyzeDuration > 0 || lightningBoltDuration > 0; }

  void Update() override;

 private:
  void Stun(float seconds);

  // Has no timer: it creeps back up to 1.
  float sonicWaveMoveSpeedPer = 1;
  // Seconds left. Thunder and the lightning shield share the stun.
  float pathOfFrostSlowDuration = 0;
  float icicleSlowDuration = 0;
  float thunderStormParalyzeDuration = 0;
  float lightningBoltDuration = 0;
};

}  // namespace brakkon
