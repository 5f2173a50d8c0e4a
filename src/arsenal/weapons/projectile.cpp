/*
 * Holds the flight cycle that the special weapons' projectiles build on. The collider's enabled
 * state is the only record of being in flight, so whatever switches it also starts or ends the
 * flight.
 */
#include "arsenal/weapons/projectile.h"

#include "platform/audio/audio_source.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"

namespace brakkon {

bool Projectile::IsFlying() const { return localCollider->Enabled(); }

void Projectile::SetDisabled() {
  localCollider->SetEnabled(false);
  modelObj->SetActive(false);
  if (wakeFx) wakeFx->Stop();
}

void Projectile::TakeOff(float newDamage, Vec3 startPos) {
  // The call is virtual, so a subclass can drop what is left of its last flight. It also keeps the
  // collider off while the object jumps to its new start.
  SetDisabled();
  damage = newDamage;
  Owner().SetPosition(startPos);
  localCollider->SetEnabled(true);
  modelObj->SetActive(true);
  if (wakeFx) wakeFx->Play();
}

void Projectile::FlyStraight(float speed) {
  if (IsFlying()) Owner().Translate(direction * (speed * Time::Delta()));
}

void Projectile::Explode() {
  explosionFx->Play();
  explosionSfx->Play();
}

}  // namespace brakkon
