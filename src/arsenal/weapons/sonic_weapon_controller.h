#pragma once

#include "arsenal/weapons/special_weapon.h"

namespace brakkon {

class AudioSource;
class SonicShockController;

// The Sonic's special: it answers a touch with a shock wave. The player's tank reports its contacts; an escort feels
// them through a trigger on this component's object.
class SonicWeaponController : public SpecialWeapon {
 public:
  AudioSource* shockWaveSfx = nullptr;

  void OnContact() override;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  SonicShockController* sonicShock = nullptr;
  float sonicWaveDelay = 0;
};

}  // namespace brakkon
