
/*
 * Keeps the tank's hit points and carries out what a change in them sets off. Damage and healing
 * pass through AddHp, which drops hits during invincibility, sends the others through AbsorbHit
 * and calls Die at zero. Die starts a delayed game over that ProcessEmergencyRepair can cancel.
 * Invincibility is a timer, a disabled collider and a glow, which SetInvincible starts together
 * and UpdateInvincibility ends together.
 */
#include "arsenal/countdown.h"
#include "arsenal/tank_buff_controller.h"
#include "arsenal/tank_controller.h"
#include "arsenal/tank_model_controller.h"
#include "arsenal/tank_motor.h"
#include "arsenal/tank_weapon_controller.h"
#include "battle/enemy_manager.h"
#include "battle/fx_manager.h"
#include "battle/in_game_manager.h"
#include "data/constants.h"
#include "data/user_config.h"
#include "data/user_data.h"
#include "platform/audio/audio_source.h"
#include "platform/core/camera_shaker.h"
#include "platform/core/format.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"
#include "screens/run/game_hud_controller.h"

namespace brakkon {
namespace {

constexpr float kInvincibilityPerTalentLevel = 0.5f;
constexpr float kHitGlow = 1;
constexpr Shake kHitShake{.magnitude = 5, .roughness = 10, .fadeIn = 0, .fadeOut = 0.5f};
constexpr float kSelfRepairTime = 5;
constexpr float kGameOverDelay = 1;
constexpr float kReviveHpShare = 0.5f;
constexpr float kReviveInvincibility = 3;
constexpr float kReviveGlow = 3;

}  // namespace

void TankController::AddHp(float amount) {
  if (IsDie) return;
  const bool isHit = amount < 0;
  if (isHit) {
    if (IsInvincible()) return;
    // The sign is turned twice because AbsorbHit takes and returns a positive amount: -20 with an
    // armour share of 0.1 becomes -18.
    amount = -AbsorbHit(-amount);
  }

  // In an extra gold wave the hit points do not change: a hit costs a fixed time whatever its
  // damage, and healing has no effect.
  if (!InGameManager::Instance->IsExtraGoldWave) {
    CurrentHp = std::min(CurrentHp + amount, MaxHp);
  } else if (isHit) {
    AddExtraGoldTime(-Constants::extraWaveHitPenalty);
  }
  if (CurrentHp <= 0) Die();
  ShowHp();
}

float TankController::AbsorbHit(float damage) {
  StartInvincibility();
  CameraShaker::Instance->ShakeOnce(kHitShake);
  TankBuff->tankHitSfx->Play();

  const UserConfig& config = *UserConfig::Instance;
  if (UserData::Instance->GetTalentLevel(TalentType::SelfRepair) > 0) {
    // The repair is a share of the damage before armour, and a new hit replaces what was left of
    // the last one. A share of 0.2 on 50 damage gives back 10 points over 5 seconds.
    selfRepairDuration = kSelfRepairTime;
    selfRepairDamage = config.GetTalentFraction(TalentType::SelfRepair) * damage;
  }
  return damage * (1 - config.GetTalentFraction(TalentType::ReinforceArmour));
}

void TankController::AddExtraGoldTime(float seconds) {
  float& time = InGameManager::Instance->ExtraGoldWaveTime;
  time += seconds;
  GameHudController::Instance->SetExtraGoldRemainTimeUI(time, /*isHit=*/true);
}

void TankController::ShowHp() {
  // Rounded up, so that a living tank never reads 0, but not past the maximum.
  const float most = std::floor(MaxHp);
  // With a MaxHp of 100.5, full health rounds up to 101 and is held at 100; 0.3 points left show
  // as 1.
  const float shown = std::min(std::ceil(CurrentHp), most);
  GameHudController::Instance->SetHp(MaxHp > 0 ? CurrentHp / MaxHp : 0, fmt::format("{:.0f} / {:.0f}", shown, most));
}

void TankController::StartInvincibility() {
  const int level = UserConfig::Instance->GetTalentLevel(TalentType::UpgradeInvincibility);
  SetInvincible(UserConfig::tankInvincibilityDuration + kInvincibilityPerTalentLevel * level, kHitGlow);
}

void TankController::SetInvincible(float seconds, float glow) {
  // The time is replaced, not extended, by a later call.
  invincibilityTime = seconds;
  localCollider->SetEnabled(false);
  TankModel->SetEmissionRatio(glow);
}

void TankController::UpdateInvincibility() {
  if (!CountDown(invincibilityTime)) return;
  // A wreck picks nothing up.
  if (!IsDie) localCollider->SetEnabled(true);
  TankModel->SetEmissionRatio(0);
}

void TankController::UpdateSelfRepair() {
  if (selfRepairDuration <= 0) return;
  // The divisor must stay the time that AbsorbHit puts on the timer, or the parts would not add up
  // to selfRepairDamage. Going through AddHp keeps the result within MaxHp and gives a wreck
  // nothing.
  AddHp(selfRepairDamage * Time::Delta() / kSelfRepairTime);
  selfRepairDuration -= Time::Delta();
}

void TankController::Heal() {
  AddHp(MaxHp * UserConfig::Instance->healPer);
  healFx->Play();
  FxManager::Instance->PlayTankRepairSfx();
}

void TankController::Die() {
  IsDie = true;
  CurrentHp = 0;
  localCollider->SetEnabled(false);
  TankWeapon->SetIsFireEnable(false);
  TankWeapon->FireEnd();
  // Disabled before Stop, so that SetMoveDirection takes the branch that sets the velocity to
  // zero.
  TankMotor->SetIsMoveEnable(false);
  TankMotor->Stop();
  TankModel->SetColor(kBlack);
  explosionFx->Play();
  FxManager::Instance->PlayTankExplosionSfx();
  gameOverRoutine = StartRoutine(EndRunAfterExplosion());
}

Routine TankController::EndRunAfterExplosion() {
  co_await Seconds(kGameOverDelay);
  InGameManager::Instance->ProcessGameOver();
}

void TankController::ProcessEmergencyRepair() {
  StopRoutine(gameOverRoutine);
  IsDie = false;
  // Set directly, since AddHp would leave the hit points alone during an extra gold wave.
  CurrentHp = MaxHp * kReviveHpShare;
  ShowHp();
  TankModel->SetColor(kWhite);
  explosionFx->Stop();
  healFx->Play();
  TankWeapon->SetIsFireEnable(true);
  TankMotor->SetIsMoveEnable(true);
  // IsDie is already false here, so UpdateInvincibility will switch the collider on again when
  // this time runs out.
  SetInvincible(kReviveInvincibility, kReviveGlow);
  if (EnemyManager::Instance->EnemyList.empty()) InGameManager::Instance->ProcessWaveFinish();
  EnemyManager::Instance->CheckChaserBossEmergencyRepair();
}

}  // namespace brakkon
