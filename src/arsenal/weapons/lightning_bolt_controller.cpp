/*
 * Keeps one target slot for each bolt end point, with the same index in both lists. During a fight
 * each frame shocks the locked enemies when the cool time is up, then drops or refills slots, then
 * places the bolts. Outside a fight the bolts are hidden and the slots stay untouched until Disarm
 * clears them.
 */
#include "arsenal/weapons/lightning_bolt_controller.h"

#include "arsenal/countdown.h"
#include "arsenal/damage.h"
#include "battle/enemy_controller.h"
#include "battle/enemy_manager.h"
#include "data/user_config.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

// From the enemy's side.
constexpr float kAttackRange = 5;
constexpr float kAttackCoolTime = 0.15f;
constexpr float kEndPointGap = 0.2f;

}  // namespace

// The slots are sized here from the end points, so those must be set before Awake.
void LightningBoltController::Awake() { Disarm(); }

void LightningBoltController::Disarm() {
  targets.assign(lightningBoltEndPoint.size(), nullptr);
  ShowBolts(false);
}

void LightningBoltController::Update() {
  const bool isFighting = IsFighting();
  if (isFighting) {
    // Shocking comes before the locks are updated, so an enemy that the shock disables loses its
    // bolt in the same frame. A newly locked enemy waits for a later shock.
    if (CountDown(currentAttackCoolTime)) Shock();
    UpdateLocks();
  }
  ShowBolts(isFighting);
}

void LightningBoltController::Shock() {
  currentAttackCoolTime = kAttackCoolTime;
  // Unlike an escort's other specials, this one gains from AttackUp.
  const float damage = AbilityDamage(UserConfig::Instance->teslaDamageMultiply);
  for (EnemyController* target : targets) {
    // The target may have been disabled since the locks were last checked.
    if (!target || !target->IsEnabled) continue;
    target->SetLightningBoltCC();
    Strike(*target, damage, Normalize(Horizontal(Owner().Position() - target->CurrentPosition)), {.flash = false});
  }
}

void LightningBoltController::UpdateLocks() {
  for (EnemyController*& target : targets) {
    if (!target) {
      target = FindEnemyInAttackArea();
    } else if (!target->IsEnabled || DistanceOutOfRange(*target) > 0) {
      // The slot stays empty for the rest of this pass and looks for a new enemy in the next one.
      target = nullptr;
    }
  }
}

EnemyController* LightningBoltController::FindEnemyInAttackArea() const {
  for (EnemyController* enemy : EnemyManager::Instance->EnemyList) {
    // Enemies that already hold a slot are passed over, so no two bolts share one. At exactly the
    // limit an enemy keeps its lock but cannot gain one.
    if (DistanceOutOfRange(*enemy) < 0 && std::ranges::find(targets, enemy) == targets.end()) return enemy;
  }
  return nullptr;
}

float LightningBoltController::DistanceOutOfRange(const EnemyController& enemy) const {
  // An enemy of size 1 is in reach up to 6 units between centres; at 5.5 the result is -0.5.
  return Distance(Owner().Position(), enemy.CurrentPosition) - (kAttackRange + enemy.EnemySize);
}

void LightningBoltController::ShowBolts(bool isFighting) {
  bool isAnyLocked = false;
  for (size_t i = 0; i < targets.size(); ++i) {
    const EnemyController* target = isFighting ? targets[i] : nullptr;
    lightningBoltEndPoint[i]->SetActive(target != nullptr);
    if (!target) continue;
    isAnyLocked = true;
    // Puts the end point just short of the enemy on the side that faces this object: for size 1,
    // 1.2 units from its centre.
    const Vec3 nearSide = Normalize(Owner().Position() - target->CurrentPosition) * (target->EnemySize + kEndPointGap);
    lightningBoltEndPoint[i]->SetPosition(target->CurrentPosition + nearSide + kUp);
  }

  // Sounds run in real time, and the crackle must not last through a pause.
  lightningSfx->mute = Time::Delta() == 0;
  // The barrel effect's state serves as the memory of the last frame, so effect and sound are
  // started and stopped only on a change. The two must be switched together.
  if (isAnyLocked == barrelFx->IsEmitting()) return;
  if (isAnyLocked) {
    barrelFx->Play();
    lightningSfx->Play();
  } else {
    barrelFx->Stop();
    lightningSfx->Stop();
  }
}

}  // namespace brakkon
