/*
 * Shows the gift box by moving it into place and starting its countdown; a pickup and a timeout
 * both end in DisableGiftBox, which parks it.
 */
#include "battle/in_game_gift_controller.h"

#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "platform/audio/audio_source.h"

namespace brakkon {
namespace {

constexpr Vec3 kParkingPlace{0, 100, 0};

}  // namespace

void InGameGiftController::Awake() {
  BecomeInstance();
  DisableGiftBox(false);
}

void InGameGiftController::SetOnGiftBox(Vec3 pos) {
  lifeTime = kLifeTime;
  Owner().SetPosition(pos);
}

void InGameGiftController::DisableGiftBox(bool isGet) {
  Owner().SetPosition(kParkingPlace);
  // Any value not above zero makes GetIsActive false, so Update leaves a parked box alone.
  lifeTime = -1;
  if (isGet) getSfx->Play();
}

void InGameGiftController::Update() {
  if (!GetIsActive() || !TankController::Instance->TankWeapon->IsFireEnabled) return;
  lifeTime -= Time::Delta();
  if (lifeTime <= 0) DisableGiftBox(false);
}

}  // namespace brakkon
