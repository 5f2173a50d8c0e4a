// How an enemy shows its state: size, colour, glow and the number.

#include "battle/burning_controller.h"
#include "battle/crowd_control_manager.h"
#include "battle/enemy_controller.h"
#include "battle/fx_manager.h"
#include "data/constants.h"
#include "data/utility.h"
#include "platform/core/tween.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/world_text.h"

namespace brakkon {
namespace {

constexpr float kEmissionShare = 0.2f;
constexpr float kFlashTime = 0.03f;
// Hold and fade add up to 2.5 seconds, as long as kSummonTime, so the glow goes out when the enemy
// starts to move. Change them together.
constexpr float kGlowHoldTime = 2;
constexpr float kGlowFadeTime = 0.5f;
constexpr float kHpTextPunchScale = 0.14f;
constexpr Vec3 kAboveFloor{0, 0.1f, 0};

}  // namespace

void EnemyController::SetSize(float size) {
  cubeModelTransform->SetLocalScale(Vec3(size));
  EnemySize = size * 0.5f;
}

void EnemyController::GrowIn(float size, float delay, float duration) {
  FxManager::Instance->PlaySummonFx(CurrentPosition + kAboveFloor, size);
  // Takes its final value at once, though the model is still growing: a size of 2 gives 1 from the
  // start.
  EnemySize = size * 0.5f;
  // Without this the model would stand at its former size until the delay is over.
  cubeModelTransform->SetLocalScale(kZero);
  Tween(*cubeModelTransform).Scale(Vec3(size), {.duration = duration, .delay = delay, .ease = Ease::OutQuad});
  SetSummonColor();
}

void EnemyController::SetBaseColor(Color color) { SetBaseColor(color, color * kEmissionShare); }

void EnemyController::SetBaseColor(Color color, Color emission) {
  baseColor = color;
  baseEmission = emission;
  ShowTint();
}

// Measured against the wave's full cube, not the enemy's own maximum: a fresh half with 50 of 100
// starts midway between the two colours. stageMaxHp must not be 0.
void EnemyController::ColorByHp() { SetBaseColor(Lerp(Constants::minHpColor, Constants::maxHpColor, hp / stageMaxHp)); }

void EnemyController::ShowTint() {
  const FxManager& fx = *FxManager::Instance;
  const auto show = [&material = modelRenderer->material](Color color, Color emission) {
    material.color = color;
    material.emissionColor = emission;
  };
  // The first match wins: an enemy that is frozen and burning looks frozen, and takes the burning
  // colour if the freeze ends first.
  if (crowdControlMgr->GetIsFrozen()) {
    show(fx.freezingColor, fx.freezingEmissionColor);
  } else if (burningCtrl->GetIsBurning()) {
    show(fx.burningColor, fx.burningEmissionColor);
  } else if (crowdControlMgr->GetIsLightning()) {
    show(fx.electrickShockColor, fx.electrickShockEmissionColor);
  } else {
    show(baseColor, baseEmission);
  }
}

void EnemyController::SetHpText(float shownHp, bool isAction) {
  hpText->text = Utility::GetNumeralSystemString(shownHp);
  if (!isAction) return;
  Object* label = &hpText->Owner();
  const auto settle = [label] { Tween(*label).Scale(Vec3(kHpTextScale), {.duration = 0.05f, .ease = Ease::InQuad}); };
  // Under rapid hits the earlier punch must end first, or two tweens would pull at the same scale.
  // A full punch takes 0.07 seconds, and settle brings the number back to its normal size.
  Tween(*label).Cancel();
  Tween(*label).Scale(Vec3(kHpTextPunchScale), {.duration = 0.02f, .ease = Ease::OutBack, .onComplete = settle});
}

void EnemyController::HitFlicking() {
  hitTime = Time::Elapsed();
  // The earlier flash would otherwise wake up and put out the new one before its 0.03 seconds are
  // over.
  StopRoutine(flash);
  flash = StartRoutine(Flash());
}

Routine EnemyController::Flash() {
  modelRenderer->material.emissionRatio = 1;
  co_await Seconds(kFlashTime);
  modelRenderer->material.emissionRatio = 0;
}

void EnemyController::SetSummonColor() { StartRoutine(SummonGlow()); }

Routine EnemyController::SummonGlow() {
  // The reference is held across the waits, so the renderer must outlive this routine.
  float& glow = modelRenderer->material.emissionRatio;
  glow = 1;
  co_await Seconds(kGlowHoldTime);
  for (float elapsed = 0; elapsed < kGlowFadeTime;) {
    // Advancing before the blend lets the last pass reach the end of the fade; the other way
    // round, a little glow would remain.
    elapsed += Time::Delta();
    glow = Lerp(1.0f, 0.0f, elapsed / kGlowFadeTime);
    co_await NextFrame();
  }
}

}  // namespace brakkon
