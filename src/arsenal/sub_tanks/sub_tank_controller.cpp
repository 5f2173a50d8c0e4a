/*
 * Steers an escort toward a place behind and to one side of the player's tank. SetOnSubTank places
 * it and starts the following; from then on FixedUpdate turns it and sets its velocity on every
 * step, but picks a new heading only every 0.1 s. The weapon calls are passed on to the gun found
 * in Awake.
 */
#include "arsenal/sub_tanks/sub_tank_controller.h"

#include "arsenal/sub_tanks/sub_tank_weapon_controller.h"
#include "arsenal/tank_controller.h"
#include "platform/physics/body.h"

namespace brakkon {
namespace {

constexpr float kDirUpdateInterval = 0.1f;
// It stands still this near to its place.
constexpr float kSlack = 2;

}  // namespace

void SubTankController::Awake() {
  localRigidbody = Owner().Get<Body>();
  subTankWeapon = Owner().Get<SubTankWeaponController>();
}

void SubTankController::SetOnSubTank(Vec3 pos, bool isLeftSide) {
  isFollow = true;
  this->isLeftSide = isLeftSide;
  Owner().SetActive(true);
  Owner().SetPosition(pos);
  moveDirection = kZero;
  currDirUpdateTime = kDirUpdateInterval;
}

void SubTankController::SetOnOffFollowMainTank(bool isOn) {
  isFollow = isOn;
  // FixedUpdate no longer touches the velocity once following is off, so the body would keep its
  // last one.
  if (!isOn) localRigidbody->velocity = kZero;
}

void SubTankController::PrepareToBattle() { subTankWeapon->PrepareToWeapon(); }

void SubTankController::ResetWeapon() { subTankWeapon->ResetWeapon(); }

void SubTankController::FixedUpdate() {
  if (!isFollow) return;
  currDirUpdateTime -= Time::Delta();
  if (currDirUpdateTime <= 0) RefreshDirection();
  Owner().SetForward(Horizontal(WayToGoal()));
  localRigidbody->velocity = moveDirection * moveSpeed;
}

void SubTankController::RefreshDirection() {
  currDirUpdateTime = kDirUpdateInterval;
  const Object& tank = TankController::Instance->Owner();
  // For a tank facing (0, 0, 1) with its right at (1, 0, 0), the left escort's offset is (-1, 0,
  // -1).
  targetOffset = (isLeftSide ? -tank.Right() : tank.Right()) - tank.Forward();
  const Vec3 way = WayToGoal();
  // Squared lengths are compared, so the limit is 4 for a distance of 2. The slack also keeps a
  // zero vector away from Normalize.
  moveDirection = SquaredLength(way) > kSlack * kSlack ? Normalize(way) : kZero;
}

Vec3 SubTankController::WayToGoal() const {
  return TankController::Instance->CurrentPosition + targetOffset - Owner().Position();
}

}  // namespace brakkon
