/*
 * Swaps a prop for its broken version when a new touch hits its collider and no button or panel
 * lies over it there.
 */
#include "battle/destructible.h"

#include "platform/core/input.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/ui/touch_router.h"
#include "platform/ui/touch_target.h"

namespace brakkon {

void destructible::Update() {
  for (const Touch& touch : Engine::Get<Input>().Touches()) {
    if (touch.kind != Touch::Kind::Down || !IsTappedAt(touch.position)) continue;
    Object& prop = Owner();
    Instantiate(destroyedVersion,
                {.parent = prop.Parent(), .position = prop.LocalPosition(), .rotation = prop.LocalRotation()});
    prop.Destroy();
    // The prop must go only once: a second finger landing on it in the same frame would otherwise
    // create another broken version.
    return;
  }
}

bool destructible::IsTappedAt(Vec2 screenPoint) const {
  const Ray ray = Camera::Main()->ScreenRay(screenPoint);
  if (!Intersect(Owner().Get<Collider>()->WorldShape(), ray.origin, ray.direction)) return false;
  // Buttons and panels hide what is behind them; the sticks' invisible areas do not.
  const Object* target = TargetAt(TouchableSpots(), screenPoint);
  return !target || target->Get<PointerArea>();
}

}  // namespace brakkon
