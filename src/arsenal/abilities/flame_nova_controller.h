#pragma once

#include <vector>

#include "platform/core/component.h"

namespace brakkon {

class AudioSource;
class EnemyController;
class ParticleSystem;

// A ring of fire that whirls outwards, hurting every enemy that it reaches and setting it alight.
class FlameNovaController : public Component {
 public:
  // One jet of the ring.
  Prefab flameNovaFx;
  // Holds the trigger, which grows with the ring.
  Object* colliderNode = nullptr;
  AudioSource* fireStormSfx = nullptr;

  void FireFlameNova(Vec3 pos);

  void Start() override;

 private:
  void SendJet(ParticleSystem& jet);
  void Burn(EnemyController& enemy);

  std::vector<ParticleSystem*> flameList;
  float damage = 0;
};

}  // namespace brakkon
