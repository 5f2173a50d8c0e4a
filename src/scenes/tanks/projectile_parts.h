#pragma once

#include "arsenal/weapons/projectile.h"
#include "platform/physics/collider.h"
#include "scenes/layers.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {

// Gives a template its controller, a trigger of that radius, the sound of its burst and an empty model.
template <class T>
T& AddProjectile(Object& object, float radius, const AudioClip& burst) {
  T& projectile = object.Add<T>();
  projectile.localCollider = &object.Add<Collider>(ColliderOptions{.layer = Layer::PlayerShot, .radius = radius});
  projectile.modelObj = &object.AddChild("Model");
  projectile.explosionSfx = &AddSound(object, burst);
  return projectile;
}

}  // namespace brakkon
