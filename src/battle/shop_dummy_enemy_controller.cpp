/*
 * Sets up the showroom target by laying its own size, grey colour and blank hit point text over
 * what Appear sets, and answers hits with a flash alone.
 */
#include "battle/shop_dummy_enemy_controller.h"

#include "platform/graphics/world_text.h"

namespace brakkon {
namespace {

constexpr float kDummySize = 2;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void ShopDummyEnemyController::SetEnemyInfo(const EnemyInfo& info) {
  Appear(info);
  SetSize(kDummySize);
  SetBaseColor(kGrey);
  hpText->text.clear();
  IsEnabled = true;
  IsMove = false;
}

void ShopDummyEnemyController::AddHp(float /*value*/, bool isFlicking, Vec3 /*attackDir*/) {
  if (IsEnabled && isFlicking) HitFlicking();
}

}  // namespace brakkon
