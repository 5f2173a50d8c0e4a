/*
 * Shows the tank's state through the paint and glow of the base renderers, the turret's aim and
 * the muzzle flashes. Start creates the flashes as children of the barrels, so the barrels have to
 * be assigned before it runs, and the flashes can be played only after it.
 */
#include "arsenal/tank_model_controller.h"

#include "battle/fx_manager.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

constexpr float kTwinFlashGap = 0.2f;

ParticleSystem* AddFlash(Object& parent, float sideways = 0) {
  const Placement placement{.parent = &parent, .position = kRight * sideways};
  return Instantiate(FxManager::Instance->bulletFireFxPrefab, placement).Get<ParticleSystem>();
}

}  // namespace

void TankModelController::Start() {
  barrelFireFx = AddFlash(*barrel[kFrontBarrel]);
  doubleBarrelFireFx = AddFlash(*barrel[kFrontBarrel], -kTwinFlashGap / 2);
  // The second flash hangs from the first, so its offset counts from there: -0.1 and then 0.2 put
  // the two at -0.1 and 0.1 across the muzzle.
  AddFlash(doubleBarrelFireFx->Owner(), kTwinFlashGap);
  backBarrelFireFx = AddFlash(*barrel[kBackBarrel]);
  leftBarrelFireFx = AddFlash(*barrel[kLeftBarrel]);
  rightBarrelFireFx = AddFlash(*barrel[kRightBarrel]);
  SetColor(kWhite);
}

// Applied late in the frame, after TankMotor's Update has turned the model, so the turret keeps
// its aim.
void TankModelController::LateUpdate() { turret->SetForward(turretDirection); }

void TankModelController::SetColor(Color color) {
  for (MeshRenderer* renderer : baseRenderer) renderer->material.color = color;
}

void TankModelController::SetEmissionRatio(float ratio) {
  for (MeshRenderer* renderer : baseRenderer) renderer->material.emissionRatio = ratio;
}

void TankModelController::PlayBarrelFireFx() { barrelFireFx->Play(); }

void TankModelController::PlayDoubleBarrelFireFx() { doubleBarrelFireFx->Play(); }

void TankModelController::PlaySideBarrelFireFx() {
  leftBarrelFireFx->Play();
  rightBarrelFireFx->Play();
}

void TankModelController::PlayBackBarrelFireFx() { backBarrelFireFx->Play(); }

}  // namespace brakkon
