#pragma once

#include "platform/core/component.h"

namespace brakkon {

class EnemyController;
class ParticleSystem;

// The two fires that can burn on one enemy, each dealing its damage in ticks.
class BurningController : public Component {
 public:
  ParticleSystem* burningFx = nullptr;

  // Lighting a fire that burns already makes it last longer and leaves the rhythm of its ticks alone.
  void SetBlaze();
  void SetFlameNovaBurning();
  void ResetBurning();
  bool GetIsBurning() const { return blaze.duration > 0 || flameNova.duration > 0; }

  void Awake() override;
  void Update() override;

 private:
  struct Fire {
    float duration = 0;
    float tickElapsedTime = 0;
  };

  void Ignite(Fire& fire, float duration);
  void Burn(Fire& fire, float tick, float damageMultiply);

  EnemyController* enemy = nullptr;
  Fire blaze;
  Fire flameNova;
};

}  // namespace brakkon
