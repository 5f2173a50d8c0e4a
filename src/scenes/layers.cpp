/*
 * Tells the physics engine which layers of the arena touch: Tank with BossAttack and Pickup,
 * PlayerShot with Enemy and Wall.
 */
#include "scenes/layers.h"

#include "platform/physics/physics.h"

namespace brakkon {

void Layer::Connect() {
  Physics& physics = Engine::Get<Physics>();
  physics.LetLayersTouch(Tank, BossAttack);
  physics.LetLayersTouch(Tank, Pickup);
  physics.LetLayersTouch(PlayerShot, Enemy);
  physics.LetLayersTouch(PlayerShot, Wall);
}

}  // namespace brakkon
