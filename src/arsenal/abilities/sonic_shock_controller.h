#pragma once

#include "platform/core/component.h"

namespace brakkon {

class ParticleSystem;

// The Sonic tanks' shock wave. It barely scratches the enemies round it, but slows them all.
class SonicShockController : public Component {
 public:
  ParticleSystem* sonickFx = nullptr;
  Collider* localCollider = nullptr;

  void PlayShockWave();

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace brakkon
