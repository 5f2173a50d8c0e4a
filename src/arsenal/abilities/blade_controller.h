#pragma once

#include "arsenal/damage.h"
#include "platform/core/component.h"

namespace brakkon {

class ParticleSystem;

// What the three kinds of shuriken share: a spinning blade with a trail, and the sparks of a cut.
class BladeController : public Component {
 public:
  Object* shurikenObj = nullptr;
  ParticleSystem* trailFx = nullptr;

 protected:
  void Spin();
  void Cut(EnemyController& enemy, float cutDamage, Vec3 direction, const StrikeOptions& options = {});

  float damage = 0;
};

}  // namespace brakkon
