#include "platform/ui/touch_target.h"

#include "platform/ui/touch_router.h"

namespace brakkon {

// The router starts to work once there is something to touch.
TouchTarget::TouchTarget() { Engine::Get<TouchRouter>(); }

}  // namespace brakkon
