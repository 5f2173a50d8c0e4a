/*
 * Brings a child in at half a boss's size, lets it crawl home and ends it in one of two ways.
 * Within a distance of 1 it hands its remaining hit points to parentAbsorb; shot down before that,
 * it explodes and the boss gains nothing. parentAbsorb must be set before the first Update.
 */
#include "battle/bosses/absorb_child_boss_controller.h"

#include "battle/bosses/absorb_boss_controller.h"
#include "battle/fx_manager.h"
#include "data/constants.h"
#include "platform/core/format.h"
#include "platform/graphics/world_text.h"

namespace brakkon {
namespace {

constexpr float kStartDelay = 3.5f;
constexpr float kAbsorbDistance = 1;

}  // namespace

void AbsorbChildBossController::SetEnemyInfo(const EnemyInfo& info) {
  Appear(info);
  // Rounded up, so that a fraction of a point never reads as 0.
  hpText->text = fmt::format("{:.0f}", std::ceil(hp));
  SetBaseColor(Constants::bossColor);
  GrowIn(Constants::bossSize / 2, BossBase::kGrowDelay, BossBase::kGrowTime);
  // It ignores damage for 1 + 0.5 = 1.5 seconds, until it is fully grown. As it sets off only
  // after 3.5, it then stands open to fire for 2 seconds.
  invincibilityTime = BossBase::kGrowDelay + BossBase::kGrowTime;
  SetDelayDefaultMoveSpeed(kStartDelay, info.speed);
  AttackDamage = UserConfig::Instance->GetBossDamage(UserConfig::Instance->bossDmgMgnA);
}

void AbsorbChildBossController::Update() {
  EnemyController::Update();
  if (!IsEnabled || Distance(Owner().Position(), parentAbsorb->CurrentPosition) > kAbsorbDistance) return;
  parentAbsorb->Absorb(hp);
  ReturnEnemy();
}

void AbsorbChildBossController::AddHp(float value, bool isFlicking, Vec3 /*attackDir*/) {
  if (!CanBeHurt()) return;
  ChangeHp(BossBase::WithGiantKiller(value), isFlicking);
  if (hp > 0) return;
  ReturnEnemy();
  FxManager::Instance->PlayBossExplosionFx(CurrentPosition, BossBase::kExplosionScale);
}

void AbsorbChildBossController::OnCollisionToTank(Vec3 /*dir*/) {
  if (!IsEnabled) return;
  SetParalyze(Constants::bossParalyzeDuration);
  HitFlicking();
}

}  // namespace brakkon
