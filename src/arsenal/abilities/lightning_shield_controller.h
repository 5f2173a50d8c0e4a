#pragma once

#include <array>

#include "platform/core/component.h"

namespace brakkon {

class AudioSource;
class ParticleSystem;

// Three orbs that circle the tank. Each stuns the first enemy that it touches, goes out, and grows back on its own.
class LightningShieldController : public Component {
 public:
  struct Orb {
    // The orb itself, a child of the turning node.
    ParticleSystem* lightningFx = nullptr;
    ParticleSystem* explosionFx = nullptr;
    AudioSource* explosionSfx = nullptr;
    bool isEnabled = false;
    float currentRegenTime = 0;
  };

  // Half the side of an orb's square.
  static constexpr float size = 0.35f;

  std::array<Orb, 3> orbs;

  void SetOnOffLightningShield(bool isOn);

  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  float angle = 0;
};

}  // namespace brakkon
