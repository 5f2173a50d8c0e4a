#pragma once

#include "platform/core/component.h"

namespace brakkon {

class ParticleSystem;

// A pickup that would add time to the extra gold wave. It starts switched off, and nothing switches it on.
class ExtraGoldModeClockController : public Component, public Singleton<ExtraGoldModeClockController> {
 public:
  static constexpr char kTag[] = "ExtraTimeClock";

  void SetOffClock();

  void Awake() override;
  void Start() override { SetOffClock(); }

 private:
  Collider* localCollider = nullptr;
  ParticleSystem* clockFx = nullptr;
};

}  // namespace brakkon
