#include "battle/bosses/dropped_cube_boss_controller.h"

#include "battle/bosses/boss_base.h"
#include "battle/enemy_manager.h"
#include "battle/fx_manager.h"
#include "data/boss_config.h"
#include "data/constants.h"
#include "platform/core/camera_shaker.h"
#include "platform/core/random.h"
#include "platform/core/tween.h"

namespace brakkon {
namespace {

constexpr float decreaseHpTime = 1;
// In steps of crumbling: what is left when the last step takes it all. Fifty float steps can leave a crumb of a few
// hundred-thousandths of a step, which would keep an untouched meteor standing for one more second.
constexpr float kLastStep = 1.001f;
constexpr float kDropHeight = 25;
constexpr float kMarkerHeight = 0.1f;
constexpr Color kStoneColor{0.358f, 0.358f, 0.358f, 1};
constexpr Shake kLandingShake{.magnitude = 5, .roughness = 10, .fadeOut = 0.7f};

}  // namespace

void DroppedCubeBossController::SetEnemyInfo(const EnemyInfo& info) {
  Appear(info);
  MoveTo(info.startPos + kUp * kDropHeight);
  SetBaseColor(kStoneColor, kBlack);
  DefaultMoveSpeed = info.speed;
  const int sizeTier = Random().Range(2, 4);
  SetSize(Constants::enemySize[sizeTier - 1]);
  // Both sizes have the same hit box.
  EnemySize = Constants::bossSize / 4;
  AttackDamage = UserConfig::Instance->GetBossDamage(UserConfig::Instance->bossDmgMgnA);
  currentDecreaseHpTime = decreaseHpTime;

  FxManager::Instance->PlayMeteorIndicatorFx(info.startPos + kUp * kMarkerHeight);
  dropIndicateSfx->Play();
  Tween(Owner()).Move(
      info.startPos,
      {.duration = kFallTime, .delay = kHangTime, .ease = Ease::InOutQuint, .onComplete = [this] { Land(); }});
}

void DroppedCubeBossController::Land() {
  CurrentPosition = Owner().Position();
  CameraShaker::Instance->ShakeOnce(kLandingShake);
  EnemyManager::Instance->AddEnemy(this);
  IsEnabled = true;
  dropSfx->Play();
  Call(onLanded);
}

void DroppedCubeBossController::Update() {
  EnemyController::Update();
  if (!IsEnabled) return;
  currentDecreaseHpTime -= Time::Delta();
  if (currentDecreaseHpTime >= 0) return;
  currentDecreaseHpTime += decreaseHpTime;
  const float step = maxHp * BossConfig::meteor_childDecreaseHpPer;
  AddHp(hp < step * kLastStep ? -hp : -step, false, kZero);
}

void DroppedCubeBossController::AddHp(float value, bool /*isFlicking*/, Vec3 /*attackDir*/) {
  if (!CanBeHurt()) return;
  ChangeHp(value, false);
  if (hp <= 0) ReturnEnemy();
}

void DroppedCubeBossController::OnCollisionToTank(Vec3 /*dir*/) {
  ReturnEnemy();
  FxManager::Instance->PlayBossExplosionFx(CurrentPosition, BossBase::kExplosionScale);
}

void DroppedCubeBossController::ReturnEnemy() {
  Tween(Owner()).Cancel();
  RemoveEnemy();
}

}  // namespace brakkon
