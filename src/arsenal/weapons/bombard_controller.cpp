/*
 * Shoots bolts from a fixed pool that is used in rotation. Attack picks the next bolt and barrel,
 * and a tween then carries the bolt to the target's head anchor. A flight ends when the tween
 * completes or when the trigger meets an enemy on the way. Both ends go through BurstOn, which
 * switches the bolt off before the damage is dealt.
 */
#include "arsenal/weapons/bombard_controller.h"

#include "arsenal/countdown.h"
#include "arsenal/damage.h"
#include "arsenal/tank_controller.h"
#include "battle/enemy_controller.h"
#include "battle/fx_manager.h"
#include "data/user_config.h"
#include "platform/core/tween.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

constexpr int kBulletCount = 30;
constexpr float kBulletSpeed = 20;
constexpr float kLaunchDelay = 0.01f;

}  // namespace

void BattleShipLaserBulletController::Fire(float newDamage, Vec3 startPos, EnemyController& target, float duration) {
  TakeOff(newDamage, startPos);
  const auto steer = [this, &target](float progress) {
    // Only keeps the direction that the hit will report; the tween does the moving. The final step
    // is left out because the bolt is then at the head anchor, where the horizontal offset can be
    // next to nothing.
    if (progress < 1) direction = Normalize(Horizontal(target.Owner().Position() - Owner().Position()));
  };
  const auto arrive = [this, &target] {
    BurstOn(target);
    target.AddHp(-damage, /*isFlicking=*/true, direction);
  };
  Tween(Owner()).Follow(*target.headAnchor,
                        {.duration = duration, .delay = kLaunchDelay, .onUpdate = steer, .onComplete = arrive});
}

void BattleShipLaserBulletController::SetDisabled() {
  // A tween left running would still complete and damage the target after the bolt had burst or
  // been disarmed. TakeOff comes through here as well, so a reused bolt drops its old flight.
  Tween(Owner()).Cancel();
  Projectile::SetDisabled();
}

void BattleShipLaserBulletController::OnTriggerEnter(Collider& other) {
  EnemyController* enemy = EnemyController::Of(other);
  if (!enemy) return;
  BurstOn(*enemy);
  Strike(*enemy, damage, direction);
}

void BattleShipLaserBulletController::BurstOn(const EnemyController& enemy) {
  SetDisabled();
  // The bolt is spent either way, but an enemy that is already disabled shows no burst.
  if (!enemy.IsEnabled) return;
  explosionFx->Play();
  if (isSfxPlay) explosionSfx->Play();
}

void BombardController::Start() {
  const FxManager& fx = *FxManager::Instance;
  for (int i = 0; i < kBulletCount; ++i) {
    auto* bullet = CreateProjectile<BattleShipLaserBulletController>(fx.battleShipLaserBulletPrefab);
    bullet->isSfxPlay = i % 2 == 0;
    bullet->explosionFx =
        Instantiate(fx.battleShipLaserExplosionPrefab, {.parent = &bullet->Owner()}).Get<ParticleSystem>();
    laserBullet.push_back(bullet);
  }
  // fireFx keeps the order of laserBarrel, so one index serves both. The barrels must be set
  // before Start.
  for (Object* muzzle : laserBarrel) {
    fireFx.push_back(Instantiate(fx.battleShipLaserMuzzlePrefab, {.parent = muzzle}).Get<ParticleSystem>());
  }
}

// The first shot has to wait out a full cool time too.
void BombardController::Arm() { coolTime = UserConfig::Instance->bombardAttackCoolTime; }

void BombardController::Disarm() {
  for (BattleShipLaserBulletController* bullet : laserBullet) bullet->SetDisabled();
}

void BombardController::Update() { CountDown(coolTime); }

void BombardController::OnTriggerStay(Collider& other) {
  // Whichever enemy is reported first once the cool time is up gets the bolt. Attack sets the time
  // again, so the others in the trigger must wait.
  if (coolTime > 0 || !IsFighting()) return;
  if (EnemyController* enemy = EnemyController::Of(other)) Attack(*enemy);
}

void BombardController::Attack(EnemyController& enemy) {
  const UserConfig& config = *UserConfig::Instance;
  coolTime = config.bombardAttackCoolTime;
  const float flightTime = Distance(TankController::Instance->CurrentPosition, enemy.CurrentPosition) / kBulletSpeed;
  laserBullet[currentBulletIndex]->Fire(Damage(config.bombardDamageMultiply),
                                        laserBarrel[currentBarrelIndex]->Position(), enemy, flightTime);
  fireFx[currentBarrelIndex]->Play();
  if (laserFireSfx.source) laserFireSfx.Play();
  // The two indices wrap separately. With 4 barrels, the 31st shot takes bolt 0 again but leaves
  // from barrel 2.
  currentBulletIndex = (currentBulletIndex + 1) % laserBullet.size();
  currentBarrelIndex = (currentBarrelIndex + 1) % laserBarrel.size();
}

}  // namespace brakkon
