#pragma once

#include <vector>

#include "platform/core/component.h"

namespace brakkon {

struct Shake {
  float magnitude = 1;
  // About how many swings a second.
  float roughness = 10;
  float fadeIn = 0;
  float fadeOut = 0.5f;
};

// Jolts its object about the parent's pose. The camera sits on it, below the rig that the game moves.
class CameraShaker : public Component, public Singleton<CameraShaker> {
 public:
  // The greatest offset and tilt for each unit of magnitude.
  Vec3 positionInfluence{0.07f, 0.07f, 0};
  Vec3 rotationInfluence{0.05f, 0.05f, 0.2f};

  void ShakeOnce(const Shake& shake);

  void Awake() override { BecomeInstance(); }
  void LateUpdate() override;

 private:
  struct RunningShake {
    Shake shake;
    Vec3 phase;
    float time = 0;
  };

  std::vector<RunningShake> shakes_;
};

}  // namespace brakkon
