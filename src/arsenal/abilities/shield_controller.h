#pragma once

#include "platform/core/component.h"

namespace brakkon {

class AudioSource;
class ParticleSystem;

// A barrier round the tank. It takes one blow in the tank's place, and grows back while the fight goes on.
class ShieldController : public Component {
 public:
  Object* shieldObj = nullptr;
  ParticleSystem* breakFx = nullptr;
  AudioSource* raiseSfx = nullptr;
  AudioSource* breakSfx = nullptr;

  bool IsEnabled = false;
  bool IsBroken = false;

  void SetOnOffShield(bool isOn);
  void ShieldBreak();

  void FixedUpdate() override;
  void Update() override;

 private:
  float currentShieldCoolTime = 0;
};

}  // namespace brakkon
