/*
 * Flies a pooled bullet in a straight line and settles what it hits. SetBullet clears what the
 * last flight left behind, so extras such as piercing, bursting or the big size must be applied
 * after it. Update moves the bullet, and FixedUpdate looks for a wall first and for an enemy only
 * if there is none. A hit deals damage, may spawn fragments through the weapon, and then either
 * retires the bullet to the armory or lets it fly on.
 */
#include "arsenal/bullet_controller.h"

#include "arsenal/armory_controller.h"
#include "arsenal/damage.h"
#include "arsenal/tank_weapon_controller.h"
#include "arsenal/targeting.h"
#include "battle/enemy_controller.h"
#include "battle/fx_manager.h"
#include "data/user_config.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {

void BulletController::SetBullet(TankWeaponController* gun, float bulletDamage, int colorIndex) {
  Owner().SetActive(true);
  weapon = gun;
  damage = bulletDamage;
  furryCount = piercingCount = 0;
  ignoreEnemy = nullptr;
  direction = Owner().Forward();
  SetSize(/*isBig=*/false);

  bulletColorIndex = colorIndex;
  // Only the hue changes; each halo keeps its own alpha. An index outside the colour table makes
  // at() throw.
  for (Halo* halo : bulletRenderer) halo->color = normalBulletColor.at(colorIndex).WithAlpha(halo->color.a);
  powerUpObj->SetActive(colorIndex == kAttackUpColor);
}

void BulletController::SetBigSizeBullet() { SetSize(/*isBig=*/true); }

void BulletController::SetSize(bool isBig) {
  const UserConfig& config = *UserConfig::Instance;
  isBigSizeBullet = isBig;
  bulletObj->SetLocalScale(kOne * config.bulletSize[isBig]);
  powerUpObj->SetLocalScale(kOne * config.bulletSize[isBig]);
  bulletPhysicSize = config.bulletPhysicSize[isBig] / 2;
}

// This only hides the bullet. Retire also gives it back to the pool, without which it would stay
// counted as in use.
void BulletController::SetDisableBullet() { Owner().SetActive(false); }

void BulletController::Retire() {
  SetDisableBullet();
  ArmoryController::Instance->ReturnBullet(this);
}

void BulletController::Update() { Owner().Translate(direction * moveSpeed * Time::Delta()); }

void BulletController::FixedUpdate() {
  const Vec3 position = Owner().Position();
  if (RunsIntoWall(position, bulletPhysicSize, direction, kForward) ||
      RunsIntoWall(position, bulletPhysicSize, direction, kRight)) {
    FxManager::Instance->PlayHitToWallFx(position);
    Retire();
  } else if (EnemyController* enemy = FirstEnemyTouching(position, bulletPhysicSize, ignoreEnemy)) {
    OnCollision(*enemy);
  }
}

void BulletController::OnCollision(EnemyController& enemy) {
  const bool isCritical = Strike(enemy, damage, direction);
  --furryCount;
  --piercingCount;
  // A count of 1 drops to 0 and still bursts, while 0 drops to -1 and does not. Fragments are made
  // through the weapon, so a bullet without one must keep its furryCount at 0.
  if (furryCount >= 0) {
    CreateFragment(90, enemy);
    CreateFragment(-90, enemy);
  }

  if (isCritical) {
    FxManager::Instance->PlayCriticalFx(Owner().Position() + kUp * (2 * enemy.EnemySize));
  } else {
    FxManager::Instance->PlayHitFx(Owner().Position());
  }

  // With a piercingCount of 1 the bullet survives its first hit and retires at the second.
  if (piercingCount < 0) {
    Retire();
    return;
  }
  // The change compounds with each enemy pierced: at a piercingDamagePer of 0.1, 100 becomes 110
  // and then 121. Fragments of this hit were made before it and don't get it.
  damage *= 1 + UserConfig::Instance->piercingDamagePer;
  ignoreEnemy = &enemy;
}

void BulletController::CreateFragment(float yaw, EnemyController& source) {
  const float fragmentDamage = damage * (1 + UserConfig::Instance->furryDamagePer);
  BulletController& fragment =
      *weapon->CreateBullet(Owner().Position(), Yaw(yaw) * Owner().Rotation(), fragmentDamage, bulletColorIndex);
  // The count is already lowered, so each generation bursts once less: a bullet with 2 makes
  // fragments with 1, and theirs have 0.
  fragment.furryCount = furryCount;
  fragment.piercingCount = std::max(piercingCount, 0);
  // The fragment is born inside this enemy and would otherwise hit it at once.
  fragment.ignoreEnemy = &source;
  if (isBigSizeBullet) fragment.SetBigSizeBullet();
}

}  // namespace brakkon
