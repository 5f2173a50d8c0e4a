#pragma once

#include "arsenal/shot_counter.h"
#include "data/game_types.h"
#include "platform/core/component.h"

namespace brakkon {

class AudioSource;
class BulletController;
class ParticleSystem;
class TankController;
class TankModelController;

// The main gun. It fires the pattern that the owned abilities add up to, launches an ability every so many shots, and
// runs the Rampage and Frenzy timers. As it stands it is the Destroyer's; the other tank types derive from it.
class TankWeaponController : public Component {
 public:
  // The aim marker.
  Object* attackDirImage = nullptr;
  AudioSource* fireSfx = nullptr;

  float Damage = 0;
  // True while a wave is fought; escorts and abilities go by it too.
  bool IsFireEnabled = false;
  float CurrRampageDuration = 0;
  float CurrFrenzyDuration = 0;

  virtual void SetWeaponInfo(float damage) { Damage = damage; }
  // Brings the tank's special forward for the showroom.
  virtual void SetShopWeaponCoolTime() {}
  // After every shot.
  virtual void OnFire() {}
  // The tank touched an enemy or a boss's attack.
  virtual void CollisionToEnemy();
  virtual void ResetWeapon();

  void SetIsFireEnable(bool isOn) { IsFireEnabled = isOn; }
  // Called for as long as the aim stick is held; shoots when the gun is ready.
  void Fire();
  void FireEnd();
  BulletController* CreateBullet(Vec3 pos, Quat rot, float realDamage, int colorIndex);
  float GetAttackUpPercent() const { return 1 + attackUpPer; }
  // The gun's damage with its AttackUp bonus, times an ability's multiplier.
  float GetAbilityDamage(float multiply) const { return Damage * GetAttackUpPercent() * multiply; }

  void SetAttackUp(bool isOn);
  void SetAttackSpeedUp(bool isOn);
  void SetFrenzy(bool isOn);
  void SetRampage(bool isOn);
  void SetMinigunDrone();
  void SetRadiationDrone();
  void SetRevolveShuriken();

  // Each starts its buff, if the ability is owned.
  void SetOnRampage();
  void SetOnFrenzy();

  void Awake() override;
  void Update() override;

 protected:
  TankController* tankController = nullptr;
  TankModelController* tankModel = nullptr;

 private:
  bool Owns(AbilityType ability) const;
  void AnnounceBuff(AbilityType buff, ParticleSystem& buffFx);
  void FireBarrels();
  void FireBullet(float realDamage, int index);
  void FireOneBullet(Vec3 pos, Quat rot, float realDamage);

  void LaunchDueAbilities();
  void CreateTNT(Vec3 pos);
  void SetShuriken();
  void ThrowShuriken(int index);
  Routine ThrowSecondShuriken();
  void SetGuardianTurret(Vec3 pos);
  void SetBouncingShuriken();
  void RecallAbilities();

  float currentAttackCoolTime = 0;
  // The bonuses are 0 while their ability is not owned.
  float attackUpPer = 0;
  float attackSpeedUpPer = 0;
  float rampageAttackUpPer = 0;
  float frenzyAttackSpeedUpPer = 0;
  EnumArray<AbilityType, ShotCounter> shotCounters = {};
  RoutineId secondShuriken;
};

}  // namespace brakkon
