#pragma once

#include "platform/core/component.h"
#include "platform/physics/collider.h"

namespace brakkon {

// A boss's attack that hurts the tank on entering it, such as a laser beam. It sits on the object of its trigger.
class BossAttackColliderController : public Component {
 public:
  Collider* attackCollider = nullptr;
  float attackDamage = 0;

  void SetOnOffAttackCollider(bool isEnabled) { attackCollider->SetEnabled(isEnabled); }
};

}  // namespace brakkon
