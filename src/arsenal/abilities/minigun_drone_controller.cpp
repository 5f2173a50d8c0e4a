/*
 * Each frame either attacks a target or circles the tank with the firing effect stopped. A target
 * that can no longer be hurt is replaced first; Attack then closes in and leaves the rhythm of the
 * shots to TakeShot.
 */
#include "arsenal/abilities/minigun_drone_controller.h"

#include <ranges>

#include "arsenal/countdown.h"
#include "arsenal/damage.h"
#include "arsenal/tank_weapon_controller.h"
#include "battle/enemy_manager.h"
#include "data/user_config.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

constexpr float kAttackCoolTime = 0.1f;
// From the target's side.
constexpr float kRange = 3;
constexpr float kTrailingDistance = 0.2f;

}  // namespace

void MinigunDroneController::SetDrone(TankWeaponController* gun) {
  Deploy(*gun, UserConfig::Instance->minigunDroneDamageMultiply);
}

void MinigunDroneController::Update() {
  CountDown(currentAttackCoolTime);
  if (!HasOpenTarget()) ChooseTarget();
  if (target && target->IsEnabled && weapon->IsFireEnabled) {
    Attack();
  } else {
    CircleTank(1);
    FireEnd();
  }
}

void MinigunDroneController::ChooseTarget() {
  // Tries the enemy at the end of the list first. If all are invincible, target keeps its old
  // value, which is why Update tests it again.
  for (EnemyController* enemy : std::views::reverse(EnemyManager::Instance->EnemyList)) {
    if (enemy->GetIsInvincibility()) continue;
    target = enemy;
    return;
  }
}

void MinigunDroneController::Attack() {
  const Vec3 toTarget = target->CurrentPosition - Owner().Position();
  Face(target->CurrentPosition);
  Approach(target->CurrentPosition - target->Owner().Forward() * kTrailingDistance, kChaseRate);
  // An enemy of size 1 can be shot when its middle is less than 4 units away. In range but between
  // shots, neither branch runs, so the effect plays on.
  if (Length(toTarget) >= target->EnemySize + kRange) {
    FireEnd();
  } else if (TakeShot(kAttackCoolTime)) {
    FireWeapon(Normalize(toTarget));
  }
}

void MinigunDroneController::FireWeapon(Vec3 dir) {
  fireFx->Play();
  fireSfx->PlayOneShot();
  Strike(*target, ShotDamage(), dir);
}

void MinigunDroneController::FireEnd() { fireFx->Stop(); }

}  // namespace brakkon
