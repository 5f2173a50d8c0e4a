/*
 * SetMine arms a pooled mine, and FixedUpdate ends it by age or by touch. Both ways go through
 * SetDisableMine, which plays the blast and returns the mine to ArmoryController.
 */
#include "arsenal/abilities/mine_controller.h"

#include "arsenal/armory_controller.h"
#include "arsenal/damage.h"
#include "arsenal/targeting.h"
#include "battle/enemy_controller.h"
#include "battle/fx_manager.h"
#include "data/user_config.h"
#include "platform/audio/audio_source.h"

namespace brakkon {
namespace {

constexpr Vec3 kExplosionOffset{0, 0.1f, 0};

}  // namespace

void MineController::SetMine() {
  Owner().SetActive(true);
  damage = AbilityDamage(UserConfig::Instance->mineDamageMultiply);
  currentLifeTime = 0;
  landingSfx->Play();
}

void MineController::SetDisableMine() {
  Owner().SetActive(false);
  FxManager::Instance->PlayTNT_ExplosionFx(Owner().Position() + kExplosionOffset);
  ArmoryController::Instance->ReturnTNT(this);
}

void MineController::FixedUpdate() {
  currentLifeTime += Time::Delta();
  const Vec3 position = Owner().Position();
  // Age is tested first: in the step where time runs out, an enemy on the mine is not struck.
  if (currentLifeTime > lifeTime) {
    SetDisableMine();
  } else if (EnemyController* enemy = FirstEnemyTouching(position, mineSize)) {
    Strike(*enemy, damage, Normalize(enemy->CurrentPosition - position));
    SetDisableMine();
  }
}

}  // namespace brakkon
