#pragma once

#include "platform/core/component.h"

namespace brakkon {

class AudioSource;
class ParticleSystem;

// What the special weapons' missiles, balls and bolts share. Each is made once and flies again and again; it is in
// flight for as long as its trigger is on.
class Projectile : public Component {
 public:
  Collider* localCollider = nullptr;
  // All that is seen of it in flight.
  Object* modelObj = nullptr;
  // What it leaves behind on its way, which lingers when it has landed.
  ParticleSystem* wakeFx = nullptr;
  ParticleSystem* explosionFx = nullptr;
  AudioSource* explosionSfx = nullptr;

  bool IsFlying() const;
  // Ends the flight without a burst.
  virtual void SetDisabled();

  void Awake() override { SetDisabled(); }

 protected:
  // One that is still in flight starts afresh.
  void TakeOff(float newDamage, Vec3 startPos);
  void FlyStraight(float speed);
  void Explode();

  float damage = 0;
  Vec3 direction = kForward;
};

}  // namespace brakkon
