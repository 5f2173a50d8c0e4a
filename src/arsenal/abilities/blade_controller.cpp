/*
 * Turns the blade by elapsed time, and lets the result of Strike choose between critical and plain
 * sparks.
 */
#include "arsenal/abilities/blade_controller.h"

#include "battle/fx_manager.h"

namespace brakkon {
namespace {

// Six turns a second: a frame of 0.01 seconds turns the blade by 21.6 degrees.
constexpr float kSpinDegreesPerSecond = 2160;

}  // namespace

void BladeController::Spin() { shurikenObj->Rotate(kUp * (kSpinDegreesPerSecond * Time::Delta())); }

void BladeController::Cut(EnemyController& enemy, float cutDamage, Vec3 direction, const StrikeOptions& options) {
  if (Strike(enemy, cutDamage, direction, options)) {
    FxManager::Instance->PlayCriticalFx(shurikenObj->Position());
  } else {
    FxManager::Instance->PlayHitFx(shurikenObj->Position());
  }
}

}  // namespace brakkon
