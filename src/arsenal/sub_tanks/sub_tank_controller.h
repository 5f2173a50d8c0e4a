#pragma once

#include "platform/core/component.h"

namespace brakkon {

class Body;
class SubTankWeaponController;

// An escort: a small tank that trails the player's on one side and fights by itself. The scene holds one for each
// tank type. It expects a Body and its weapon on its own object.
class SubTankController : public Component {
 public:
  float moveSpeed = 0;

  // Puts it into the arena and sets it following.
  void SetOnSubTank(Vec3 pos, bool isLeftSide);
  void SetOnOffFollowMainTank(bool isOn);
  void PrepareToBattle();
  void ResetWeapon();

  void Awake() override;
  void FixedUpdate() override;

 private:
  void RefreshDirection();
  Vec3 WayToGoal() const;

  Body* localRigidbody = nullptr;
  SubTankWeaponController* subTankWeapon = nullptr;
  bool isFollow = false;
  bool isLeftSide = false;
  // From the main tank to the escort's place beside it.
  Vec3 targetOffset = kZero;
  Vec3 moveDirection = kZero;
  float currDirUpdateTime = 0;
};

}  // namespace brakkon
