#pragma once

#include <array>

#include "platform/core/component.h"

namespace brakkon {

class AudioSource;
class ParticleSystem;

// A spike of ice that bursts from the floor, hurts and freezes whatever it touches, and sinks again.
class IcicleController : public Component {
 public:
  // The heights of the spike's tip.
  static constexpr float kSunkHeight = -4.65f;
  static constexpr float kRisenHeight = 3.2f;

  Object* icicleTransform = nullptr;
  Collider* localCollider = nullptr;
  ParticleSystem* frozenDustFx = nullptr;

  void SummonIcicle(Vec3 pos);
  void SetOffIcicle();

  void OnTriggerEnter(Collider& other) override;

 private:
  void Sink();
};

// Raises icicles under the first three enemies. It has two sets and uses them in turn, so that volleys can overlap.
class IcicleAbilityController : public Component {
 public:
  static constexpr int kVolleySize = 3;

  std::array<IcicleController*, 2 * kVolleySize> icicle = {};
  AudioSource* icicleSfx = nullptr;

  void SummonIcicle();
  void ClearAllIcicle();

  void Awake() override { ClearAllIcicle(); }

 private:
  int startIndex = 0;
};

}  // namespace brakkon
