/*
 * Fires the main gun. Once the cool time is over, Fire shoots the pattern, lets LaunchDueAbilities
 * count the shot and calls OnFire. FireBarrels works out one base damage for the shot and picks
 * the muzzles, FireBullet sends one or two bullets from a muzzle, and FireOneBullet gives each its
 * extras. Ownership is read from the tank's flags at each shot, while the bonuses are numbers
 * stored in the weapon.
 */
#include "arsenal/tank_weapon_controller.h"

#include "arsenal/armory_controller.h"
#include "arsenal/bullet_controller.h"
#include "arsenal/countdown.h"
#include "arsenal/tank_buff_controller.h"
#include "arsenal/tank_controller.h"
#include "arsenal/tank_model_controller.h"
#include "data/user_config.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

// From the barrel's axis to each bullet of a double shot, at a bullet scale of 1.
constexpr float kDoubleShotOffset = 0.15f;

}  // namespace

void TankWeaponController::Awake() {
  tankController = Owner().GetInParent<TankController>();
  tankModel = Owner().Get<TankModelController>();
  FireEnd();
}

void TankWeaponController::Update() {
  // The cool time runs even with firing disabled, but the two buffs below wait until it is enabled
  // again.
  CountDown(currentAttackCoolTime);
  if (!IsFireEnabled) return;
  if (CountDown(CurrRampageDuration)) tankController->TankBuff->RampageFx->Stop();
  if (CountDown(CurrFrenzyDuration)) tankController->TankBuff->FrenzyFx->Stop();
}

void TankWeaponController::ResetWeapon() {
  IsFireEnabled = false;
  // With these at 0, a touch no longer starts Rampage or Frenzy. The ability flags belong to the
  // tank and are not cleared here.
  attackUpPer = rampageAttackUpPer = attackSpeedUpPer = frenzyAttackSpeedUpPer = 0;
  shotCounters = {};
  FireEnd();
  RecallAbilities();
}

bool TankWeaponController::Owns(AbilityType ability) const { return tankController->IsAbilitySelected(ability); }

void TankWeaponController::Fire() {
  // The marker shows on every call, even if no shot follows.
  attackDirImage->SetActive(true);
  if (currentAttackCoolTime >= 0 || !IsFireEnabled) return;

  fireSfx->PlayOneShot();
  const float frenzy = CurrFrenzyDuration > 0 ? frenzyAttackSpeedUpPer : 0;
  // attackSpeed is the time between shots, so the bonuses shorten it: 0.5 seconds with shares of
  // 0.2 and 0.3 gives 0.25. Their sum has to stay below 1.
  currentAttackCoolTime = UserConfig::Instance->attackSpeed * (1 - attackSpeedUpPer - frenzy);
  FireBarrels();
  LaunchDueAbilities();
  OnFire();
}

void TankWeaponController::FireEnd() { attackDirImage->SetActive(false); }

void TankWeaponController::FireBarrels() {
  using enum TankModelController::Barrel;
  const UserConfig& config = *UserConfig::Instance;
  const float rampage = CurrRampageDuration > 0 ? 1 + rampageAttackUpPer : 1;
  const float talent = 1 + config.GetTalentFraction(TalentType::ReinforceBullet);
  // The bonuses multiply: a Damage of 10 with shares of 0.5 for Rampage, 0.2 for AttackUp and 0.1
  // for the talent gives 19.8.
  const float damage = rampage * GetAttackUpPercent() * talent * Damage;

  FireBullet(damage, kFrontBarrel);
  if (Owns(AbilityType::DoubleShot)) {
    tankModel->PlayDoubleBarrelFireFx();
  } else {
    tankModel->PlayBarrelFireFx();
  }
  // The patterns add up: with all of them owned a shot leaves from six muzzles, and DoubleShot
  // makes that twelve bullets.
  if (Owns(AbilityType::MultiShot)) {
    for (int index : {kFirstMultiBarrel, kSecondMultiBarrel})
      FireBullet(damage * (1 + config.multishotDamagePer), index);
  }
  if (Owns(AbilityType::SideShot)) {
    for (int index : {kLeftBarrel, kRightBarrel}) FireBullet(damage * (1 + config.sideShotDamagePer), index);
    tankModel->PlaySideBarrelFireFx();
  }
  if (Owns(AbilityType::BackShot)) {
    FireBullet(damage * (1 + config.backShotDamagePer), kBackBarrel);
    tankModel->PlayBackBarrelFireFx();
  }
}

void TankWeaponController::FireBullet(float realDamage, int index) {
  const Object& barrel = *tankModel->GetBarrelTransform(index);
  if (!Owns(AbilityType::DoubleShot)) {
    FireOneBullet(barrel.Position(), barrel.Rotation(), realDamage);
    return;
  }
  // Each bullet of the pair carries the full damage. The offset grows with the bullet's scale, so
  // at a scale of 2 they start 0.6 apart, at a scale of 1 only 0.3.
  const Vec3 offset =
      barrel.Right() * kDoubleShotOffset * UserConfig::Instance->bulletSize[Owns(AbilityType::BigSizeBullet)];
  FireOneBullet(barrel.Position() + offset, barrel.Rotation(), realDamage);
  FireOneBullet(barrel.Position() - offset, barrel.Rotation(), realDamage);
}

void TankWeaponController::FireOneBullet(Vec3 pos, Quat rot, float realDamage) {
  // The colour tells of AttackUp only; Rampage does not change it.
  const int colorIndex = attackUpPer > 0 ? BulletController::kAttackUpColor : BulletController::kNormalColor;
  BulletController& bullet = *CreateBullet(pos, rot, realDamage, colorIndex);
  if (Owns(AbilityType::Furry)) bullet.furryCount = 1;
  if (Owns(AbilityType::PiercingShot)) bullet.piercingCount = UserConfig::Instance->piercingCount;
  if (Owns(AbilityType::BigSizeBullet)) bullet.SetBigSizeBullet();
}

BulletController* TankWeaponController::CreateBullet(Vec3 pos, Quat rot, float realDamage, int colorIndex) {
  return ArmoryController::Instance->LaunchBullet(this, pos, rot, realDamage, colorIndex);
}

}  // namespace brakkon
