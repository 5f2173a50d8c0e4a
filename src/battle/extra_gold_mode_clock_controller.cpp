/*
 * Finds the collider and the child particle effect on waking and turns both off on start;
 * SetOffClock relies on Awake having found them.
 */
#include "battle/extra_gold_mode_clock_controller.h"

#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"

namespace brakkon {

void ExtraGoldModeClockController::Awake() {
  BecomeInstance();
  localCollider = Owner().Get<Collider>();
  clockFx = Owner().GetInChildren<ParticleSystem>();
}

void ExtraGoldModeClockController::SetOffClock() {
  localCollider->SetEnabled(false);
  clockFx->Stop();
  clockFx->Clear();
}

}  // namespace brakkon
