#pragma once

#include <vector>

#include "arsenal/weapons/loadout.h"
#include "platform/core/component.h"

namespace brakkon {

class AudioSource;
class EnemyController;
class ParticleSystem;

// An escort's gun. By its own clock it swings round to the enemy that is nearest the player's tank and fires from
// every barrel, with the main gun's damage.
class SubTankWeaponController : public Component {
 public:
  Object* turret = nullptr;
  std::vector<Object*> barrel;
  ParticleSystem* fireFx = nullptr;
  AudioSource* fireSfx = nullptr;
  bool isAttackSpeedUp = false;
  Loadout loadout;

  void PrepareToWeapon() { loadout.Arm(); }
  void ResetWeapon();

  void Update() override;

 private:
  // The factor on the time between attacks.
  float GetAttackSpeed() const;
  void Attack();
  Routine LockOnCoroutine(EnemyController* target);
  void FireVolley();

  float currentAttackCoolTime = 0;
};

}  // namespace brakkon
