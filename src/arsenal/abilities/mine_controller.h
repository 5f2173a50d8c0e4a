#pragma once

#include "platform/core/component.h"

namespace brakkon {

class AudioSource;

// A mine dropped behind the tank. It blows up under the first enemy that touches it, or when its time is up.
class MineController : public Component {
 public:
  AudioSource* landingSfx = nullptr;
  // Half the side of its square.
  float mineSize = 0.2f;
  float lifeTime = 10;

  void SetMine();
  // Explodes, harmlessly, and goes back to the armory.
  void SetDisableMine();

  void FixedUpdate() override;

 private:
  float damage = 0;
  float currentLifeTime = 0;
};

}  // namespace brakkon
