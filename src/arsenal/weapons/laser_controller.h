#pragma once

#include "platform/core/component.h"

namespace brakkon {

class AudioSource;
class ParticleSystem;

// The PhotonCruiser's beam, along its object's forward. Its trigger blinks, so that all that is in it is hit again
// and again.
class LaserController : public Component {
 public:
  Collider* localCollider = nullptr;
  ParticleSystem* laserChagingFx = nullptr;
  ParticleSystem* laserBodyFx = nullptr;
  AudioSource* laserSfx = nullptr;

  void SetOnLaser(float newDamage, float duration);
  // At once, with no afterglow.
  void SetOffLaser();
  bool IsOn() const { return isEnabled; }

  void Awake() override { SetOffLaser(); }
  void OnDisable() override { SetOffLaser(); }
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine EndAfter(float duration);
  void EndBeam();

  bool isEnabled = false;
  float damage = 0;
  float elapsedLaserTick = 0;
};

}  // namespace brakkon
