/*
 * Turns touches into stick positions, and those into tank commands. The touch handlers only move
 * widgets and set flags; FixedUpdate reads these at each physics step and steers, aims and fires.
 * Letting go of the aim stick is the exception: its callback ends the fire at once. The secondary
 * stick keeps to its own drawing and a pulled flag.
 */
#include "screens/run/joypad_ui_controller.h"

#include "arsenal/tank_controller.h"
#include "arsenal/tank_model_controller.h"
#include "arsenal/tank_motor.h"
#include "arsenal/tank_weapon_controller.h"
#include "platform/core/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/touch_target.h"
#include "platform/ui/widget.h"

namespace brakkon {
namespace {

constexpr float kIdleAreaAlpha = 0.3f;
constexpr float kAreaFadeTime = 0.1f;

// With radius 95 around (0, 0), a point at (190, 0) comes back as (95, 0). Points within the
// circle return early, so the division never meets a zero distance.
Vec2 WithinCircle(Vec2 point, Vec2 centre, float radius) {
  const float distance = Length(point - centre);
  return distance > radius ? centre + (point - centre) / distance * radius : point;
}

}  // namespace

void VirtualStick::Bind(Action onRelease) {
  originPos = joypadUI->Position();
  released = std::move(onRelease);
  touchArea->onDown = [this](const PointerEvent& event) {
    const Vec2 point = joypadUI->PositionAt(event.position);
    joypadUI->SetPosition(point);
    fingerPointUI->SetPosition(point);
    isTouched = true;
  };
  touchArea->onDrag = [this](const PointerEvent& event) {
    // The stick may have been let go under a finger that is still down.
    if (!isTouched) return;
    fingerPointUI->SetPosition(WithinCircle(joypadUI->PositionAt(event.position), joypadUI->Position(), kRadius));
  };
  touchArea->onUp = [this](const PointerEvent&) { Release(); };
}

// Runs the callback even if the stick was not held, so switching the joypad on or off also ends
// the fire.
void VirtualStick::Release() {
  joypadUI->SetPosition(originPos);
  fingerPointUI->SetPosition(originPos);
  isTouched = false;
  Call(released);
}

Vec3 VirtualStick::Direction() const {
  const Vec2 pull = fingerPointUI->Position() - joypadUI->Position();
  // Only the direction counts: a slight pull and a full one give the same unit vector.
  return Normalize(Vec3(pull.x, 0, pull.y));
}

void SecondaryWeaponStick::Bind() {
  touchArea->onDown = [this](const PointerEvent& event) { TouchBegin(event.position); };
  touchArea->onDrag = [this](const PointerEvent& event) { Drag(event.position); };
  touchArea->onUp = [this](const PointerEvent&) { TouchEnd(); };
}

void SecondaryWeaponStick::TouchBegin(Vec2 screenPoint) {
  areaImage->SetPosition(areaImage->PositionAt(screenPoint));
  iconImage->SetPosition(areaImage->Position());
  isAimPointTouched = false;
  areaImage->SetEnabled(true);
  FadeArea(kIdleAreaAlpha, /*inRealTime=*/true);
}

void SecondaryWeaponStick::Drag(Vec2 screenPoint) {
  const Vec2 point = iconImage->PositionAt(screenPoint);
  // The dead circle's radius is half the icon's width.
  const bool isPulled = Length(point - areaImage->Position()) >= iconImage->size.x / 2;
  // Fades only when the pull crosses that edge, not on every drag event.
  if (isPulled != isAimPointTouched) FadeArea(isPulled ? 1 : kIdleAreaAlpha, /*inRealTime=*/isPulled);
  isAimPointTouched = isPulled;
  iconImage->SetPosition(WithinCircle(point, areaImage->Position(), areaImage->size.x / 2));
}

void SecondaryWeaponStick::TouchEnd() {
  isAimPointTouched = false;
  areaImage->SetEnabled(false);
  FadeArea(kIdleAreaAlpha, /*inRealTime=*/true);
  areaImage->SetPosition({0, 0});
  iconImage->SetPosition({0, 0});
}

void SecondaryWeaponStick::FadeArea(float alpha, bool inRealTime) {
  Tween tween(areaImage->Owner());
  // Stops the fade before it, so that two tweens never write the same alpha.
  tween.Cancel();
  tween.Value(areaImage->color.a, alpha, [area = areaImage](float value) { area->color.a = value; },
              {.duration = kAreaFadeTime, .realTime = inRealTime});
}

void JoypadUIController::Awake() {
  BecomeInstance();
  moveStick.Bind();
  aimStick.Bind([this] {
    if (tank) tank->TankWeapon->FireEnd();
  });
  secondaryStick.Bind();
}

void JoypadUIController::SetOnOffJoypadUI(bool isOn) {
  canvas->SetEnabled(isOn);
  moveStick.Release();
  aimStick.Release();
}

void JoypadUIController::FixedUpdate() {
  if (!tank) return;
  // Drag events do not set isTouched again, so after control returns, a finger still down on
  // either main stick must be lifted and put down anew.
  if (!isControllEnabled) moveStick.isTouched = aimStick.isTouched = secondaryStick.isAimPointTouched = false;
  if (!isControllEnabled || tank->IsDie) {
    tank->TankMotor->Stop();
    return;
  }

  // A finger resting on the base gives no direction; the turret then keeps its heading and does
  // not fire.
  if (const Vec3 aim = aimStick.Direction(); aimStick.isTouched && aim != kZero) {
    tank->TankModel->turretDirection = aim;
    tank->TankWeapon->Fire();
  }
  // Comes after the aiming, so a tank barred from moving can still turn its turret and shoot.
  if (!isMoveEnabled) return;
  if (moveStick.isTouched) {
    tank->TankMotor->SetMoveDirection(moveStick.Direction());
  } else {
    tank->TankMotor->Stop();
  }
}

}  // namespace brakkon
