/*
 * Stores the gun's bonuses and starts the timed buffs. Picking Rampage or Frenzy only makes it
 * available; a touch reported through CollisionToEnemy starts its time, and the weapon's Update
 * runs it down and stops the effect. A bonus of 0 stands for an ability that is not owned.
 */
#include "arsenal/tank_buff_controller.h"
#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "data/user_config.h"
#include "screens/run/game_hud_controller.h"

namespace brakkon {

void TankWeaponController::SetAttackUp(bool isOn) { attackUpPer = isOn ? UserConfig::Instance->attackUpPer : 0; }

void TankWeaponController::SetAttackSpeedUp(bool isOn) {
  attackSpeedUpPer = isOn ? UserConfig::Instance->attackSpeedUpPer : 0;
}

void TankWeaponController::SetFrenzy(bool isOn) {
  frenzyAttackSpeedUpPer = isOn ? UserConfig::Instance->frenzyAttackSpeedUpPer : 0;
  if (!isOn) return;
  // Time left over from before is dropped, so the buff waits for the next touch.
  CurrFrenzyDuration = 0;
  GameHudController::Instance->PlayAbilityIconFx(AbilityType::Frenzy);
}

void TankWeaponController::SetRampage(bool isOn) {
  rampageAttackUpPer = isOn ? UserConfig::Instance->rampageAttackUpPer : 0;
  if (isOn) CurrRampageDuration = 0;
}

void TankWeaponController::CollisionToEnemy() {
  SetOnRampage();
  SetOnFrenzy();
}

void TankWeaponController::SetOnRampage() {
  if (rampageAttackUpPer <= 0) return;
  // Each touch sets the full time again and does not add to it: a touch 2 seconds into a buff of 3
  // leaves 3 seconds, not 4.
  CurrRampageDuration = UserConfig::Instance->rampageDuration;
  AnnounceBuff(AbilityType::Rampage, *tankController->TankBuff->RampageFx);
}

void TankWeaponController::SetOnFrenzy() {
  if (frenzyAttackSpeedUpPer <= 0) return;
  CurrFrenzyDuration = UserConfig::Instance->frenzyDuration;
  AnnounceBuff(AbilityType::Frenzy, *tankController->TankBuff->FrenzyFx);
}

void TankWeaponController::AnnounceBuff(AbilityType buff, ParticleSystem& buffFx) {
  GameHudController::Instance->PlayAbilityIconFx(buff);
  tankController->TankBuff->PlayBuff(buffFx);
}

}  // namespace brakkon
