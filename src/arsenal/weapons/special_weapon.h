#pragma once

#include "arsenal/pool.h"
#include "arsenal/shot_counter.h"
#include "platform/core/component.h"

namespace brakkon {

// What a tank type brings along besides its gun. The same class serves the player's tank and the escort of that type.
// Most are launched on every N-th shot of their carrier; the others work by themselves.
class SpecialWeapon : public Component {
 public:
  bool isEscort = false;
  // The muzzle of the carrier's gun.
  Object* barrel = nullptr;
  // Parent of its projectiles.
  Object* bulletAnchor = nullptr;

  // At the start of a run or a preview.
  virtual void Arm() { counter.shotsLeft = RequiredAttackCount(); }
  // At the end of one. Its projectiles do not outlast this.
  virtual void Disarm() {}
  // The carrier has touched an enemy.
  virtual void OnContact() {}
  // The carrier has fired its gun.
  void OnFire();
  // Brings the first launch forward, so that a visitor to the showroom does not have to wait for it.
  void SetShopWeaponCoolTime();

 protected:
  // The shots from one launch to the next, or 0 for a weapon that does not count them.
  virtual int RequiredAttackCount() const { return 0; }
  virtual void Launch() {}

  // The main gun's damage times a multiplier. An escort goes without the AttackUp bonus.
  float Damage(float multiply) const;

  // Makes a projectile and parks it out of sight. T is its controller.
  template <class T>
  T* CreateProjectile(const Prefab& prefab) const {
    return Instantiate(prefab, {.parent = bulletAnchor, .position = kReservePosition}).Get<T>();
  }

 private:
  ShotCounter counter;
};

}  // namespace brakkon
