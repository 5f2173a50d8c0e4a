/*
 * Decides what happens when the tank meets something. Enemies are found by going through the whole
 * enemy list in FixedUpdate, while boss attacks, the gift box and the clock arrive through the
 * trigger. Damage from either path goes to AddHp, and an unbroken shield takes the blow in place
 * of the hit points.
 */
#include "arsenal/abilities/shield_controller.h"
#include "arsenal/tank_buff_controller.h"
#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "arsenal/targeting.h"
#include "battle/bosses/boss_attack_collider_controller.h"
#include "battle/enemy_manager.h"
#include "battle/extra_gold_mode_clock_controller.h"
#include "battle/in_game_gift_controller.h"
#include "battle/in_game_manager.h"
#include "data/constants.h"
#include "data/user_config.h"

namespace brakkon {
namespace {

constexpr float kClockSeconds = 5;

float ContactDamage(const EnemyController& enemy) {
  if (enemy.Tier == Constants::bossTier) return enemy.AttackDamage;
  return UserConfig::Instance->GetCubeDamage(InGameManager::Instance->StageIndex, enemy.Tier);
}

}  // namespace

bool TankController::IsShieldUp() const {
  return IsAbilitySelected(AbilityType::Shield) && !TankBuff->Shield->IsBroken;
}

void TankController::FixedUpdate() {
  if (IsDie) return;
  // Refreshed before the shield test, because the abilities launched by the gun read this position
  // while the shield is up too.
  CurrentPosition = Owner().Position();
  // The shield runs a wider test of its own.
  if (IsShieldUp()) return;

  const std::vector<EnemyController*>& enemies = EnemyManager::Instance->EnemyList;
  for (size_t i = 0; i < enemies.size(); ++i) {
    EnemyController* enemy = enemies[i];
    // Several enemies may touch in one step: the first hit starts the invincibility, so the others
    // do no damage but still restart the buffs.
    if (enemy->IsEnabled && Touches(*enemy, CurrentPosition, UserConfig::tankNormalSize))
      OnCollision(enemy, /*isShield=*/false);
  }
}

void TankController::OnCollision(EnemyController* enemy, bool isShield) {
  if (!enemy) return;
  TankWeapon->CollisionToEnemy();
  SetOnEscapeSystem();
  if (isShield) {
    StartInvincibility();
    return;
  }

  const float damage = ContactDamage(*enemy);
  // This must come before AddHp, which starts the invincibility and would make the test fail for
  // the very hit being handled. The vector points from the tank to the enemy.
  if (!IsInvincible()) enemy->OnCollisionToTank(enemy->CurrentPosition - CurrentPosition);
  AddHp(-damage);
}

void TankController::OnTriggerEnter(Collider& other) {
  const Object& object = other.Owner();
  if (const auto* attack = object.Get<BossAttackColliderController>()) {
    TakeBossAttack(attack->attackDamage);
  } else if (object.tag == InGameGiftController::kTag) {
    IsInGameGiftGet = true;
    InGameGiftController::Instance->DisableGiftBox(/*isGet=*/true);
  } else if (object.tag == ExtraGoldModeClockController::kTag) {
    ExtraGoldModeClockController::Instance->SetOffClock();
    AddExtraGoldTime(kClockSeconds);
  }
}

void TankController::TakeBossAttack(float damage) {
  // The whole attack is spent on the shield, whatever its damage, and the invincibility of a
  // normal hit follows.
  if (IsShieldUp()) {
    TankBuff->Shield->ShieldBreak();
    StartInvincibility();
    return;
  }
  AddHp(-damage);
  TankWeapon->CollisionToEnemy();
  SetOnEscapeSystem();
}

}  // namespace brakkon
