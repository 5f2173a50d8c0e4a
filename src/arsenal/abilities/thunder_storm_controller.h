#pragma once

#include "platform/core/component.h"

namespace brakkon {

class AudioSource;
class EnemyController;
class ParticleSystem;

// A bolt from the sky that hurts and stuns the enemy nearest to the tank.
class ThunderStormController : public Component {
 public:
  // While active it draws the bolt between the two nodes.
  Object* thunderStormLightningBolt = nullptr;
  Object* startNode = nullptr;
  Object* endNode = nullptr;
  ParticleSystem* stormHitFx = nullptr;
  AudioSource* thunderStormSfx = nullptr;

  void FireThunderStorm();

 private:
  void Hit(EnemyController& target);
};

}  // namespace brakkon
