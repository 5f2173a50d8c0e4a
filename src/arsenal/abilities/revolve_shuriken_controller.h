#pragma once

#include "arsenal/abilities/blade_controller.h"

namespace brakkon {

class AudioSource;

// A blade that circles the tank for the rest of the run. Between waves it waits under the floor.
class RevolveShurikenController : public BladeController {
 public:
  AudioSource* hitSfx = nullptr;

  void SetShuriken(TankWeaponController* weapon, float startAngle);
  void SetDisableBullet();

  void Awake() override { SetDisableBullet(); }
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Place();

  float angle = 0;
};

}  // namespace brakkon
