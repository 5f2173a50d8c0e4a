/*
 * Turns an ability picked during a run into its effect: a bonus or device handed to the gun, a
 * shield switched on at the buff node, a repair or a change of speed. The flags set here are what
 * the gun asks about through IsAbilitySelected. Speed is kept as separate shares that
 * RefreshMoveSpeed adds up afresh; a hit starts the Escape System's time and UpdateEscapeSystem
 * ends it.
 */
#include "arsenal/abilities/lightning_shield_controller.h"
#include "arsenal/abilities/shield_controller.h"
#include "arsenal/countdown.h"
#include "arsenal/tank_buff_controller.h"
#include "arsenal/tank_controller.h"
#include "arsenal/tank_motor.h"
#include "arsenal/tank_weapon_controller.h"
#include "data/user_config.h"
#include "platform/graphics/particle_system.h"
#include "screens/run/game_hud_controller.h"
#include "screens/run/pause_ui_controller.h"

namespace brakkon {

void TankController::AddAbility(AbilityType abilityType) {
  // A repair is used up at once, so it can be offered again.
  isAbilitySelect[abilityType] = abilityType != AbilityType::Heal;
  PauseUIController::Instance->AddAbility(abilityType);

  const UserConfig& config = *UserConfig::Instance;
  GameHudController& hud = *GameHudController::Instance;
  switch (abilityType) {
    case AbilityType::AttackUp:
      TankWeapon->SetAttackUp(true);
      break;
    case AbilityType::AttackSpeedUp:
      TankWeapon->SetAttackSpeedUp(true);
      break;
    case AbilityType::Heal:
      Heal();
      break;
    case AbilityType::SpeedUp:
      speedUpPer = config.speedUpPer;
      RefreshMoveSpeed();
      speedUpTrail->SetActive(true);
      break;
    case AbilityType::MinigunDrone:
      TankWeapon->SetMinigunDrone();
      break;
    case AbilityType::RadiationBulletDrone:
      TankWeapon->SetRadiationDrone();
      break;
    case AbilityType::Shield:
      TankBuff->Shield->SetOnOffShield(true);
      break;
    case AbilityType::LightningShield:
      TankBuff->LightningShield->SetOnOffLightningShield(true);
      break;
    case AbilityType::RevolveShuriken:
      TankWeapon->SetRevolveShuriken();
      break;
    case AbilityType::EscapeSystem:
      // Only the share is stored, so the speed stays as it is until a hit calls SetOnEscapeSystem.
      escapeSystemSpeedUpPer = config.escapeSystemSpeedUpPer;
      hud.SetOnOffAbilityUI(abilityType, true);
      break;
    case AbilityType::Frenzy:
      TankWeapon->SetFrenzy(true);
      hud.SetOnOffAbilityUI(abilityType, true);
      break;
    case AbilityType::Rampage:
      TankWeapon->SetRampage(true);
      hud.SetOnOffAbilityUI(abilityType, true);
      break;
    default:
      // The gun looks the others up when it fires.
      break;
  }
}

// Clears the flags and the pause list only; the speed shares and the gun's bonuses are left alone.
void TankController::AbilityReset() {
  isAbilitySelect = {};
  PauseUIController::Instance->ClearAbility();
}

void TankController::SetOnEscapeSystem() {
  if (escapeSystemSpeedUpPer <= 0) return;
  // Set before the refresh, which reads this time to see whether the boost applies. A further hit
  // starts the time over and does not add to it.
  CurrentEscapeSystemDuration = UserConfig::Instance->escapeSystemDuration;
  RefreshMoveSpeed();
  GameHudController::Instance->PlayAbilityIconFx(AbilityType::EscapeSystem);
  TankBuff->PlayBuff(*TankBuff->EscapeSystemFx);
}

void TankController::UpdateEscapeSystem() {
  // While firing is disabled CountDown is not reached, so the boost's time stands still.
  if (!TankWeapon->IsFireEnabled || !CountDown(CurrentEscapeSystemDuration)) return;
  RefreshMoveSpeed();
  TankBuff->EscapeSystemFx->Stop();
}

// The shares are added, not multiplied: 0.2 and 0.3 make 1.5 times the configured speed. TankMotor
// uses the result from its next SetMoveDirection on.
void TankController::RefreshMoveSpeed() {
  const float boost = CurrentEscapeSystemDuration > 0 ? escapeSystemSpeedUpPer : 0;
  TankMotor->MoveSpeed = UserConfig::Instance->moveSpeed * (1 + speedUpPer + boost);
}

}  // namespace brakkon
