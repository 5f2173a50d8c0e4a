#pragma once

#include <vector>

#include "platform/core/component.h"

namespace brakkon {

class ParticleSystem;

// A boss's end: its pieces hold together for a moment, then fly apart and are gone.
class BossExplosionController : public Component {
 public:
  static constexpr float kBurstDelay = 0.3f;

  ParticleSystem* explosionFx = nullptr;
  // Children of this object; each flies straight away from it.
  std::vector<Object*> debris;

  void PlayExplosion();

  void Awake() override;

 private:
  struct RestPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  Routine Burst();

  std::vector<RestPose> restPoses;
};

}  // namespace brakkon
