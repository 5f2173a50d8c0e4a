/*
 * Holds the player's tank together: its health, motor, model, gun, buffs and up to two escorts.
 * Awake collects the parts and makes the effects, and SetMyTank puts this tank in charge, taking
 * over the escorts of the one before. SetTankStat loads the figures for a fight and arms the
 * escorts, while ResetTankState brings everything back to rest at an anchor. Other code reaches
 * the driven tank through Instance and reads CurrentPosition to aim and follow.
 */
#include "arsenal/tank_controller.h"

#include "arsenal/sub_tanks/sub_tank_controller.h"
#include "arsenal/tank_buff_controller.h"
#include "arsenal/tank_model_controller.h"
#include "arsenal/tank_motor.h"
#include "arsenal/tank_weapon_controller.h"
#include "battle/fx_manager.h"
#include "battle/in_game_manager.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"
#include "screens/run/joypad_ui_controller.h"

namespace brakkon {
namespace {

constexpr Vec3 kFirstSubTankOffset{-1, 0, -1};
constexpr Vec3 kSecondSubTankOffset{1, 0, -1};

}  // namespace

void TankController::Awake() {
  BecomeInstance();
  TankMotor = Owner().Get<class TankMotor>();
  // The child must bear this exact name, and it holds both the gun and the model controller.
  Object& model = *Owner().Find("TankModel");
  TankWeapon = model.Get<TankWeaponController>();
  TankModel = model.Get<TankModelController>();
  Owner().SetPosition(kZero);
  // Forward plus right points the turret 45 degrees to the right of the hull.
  TankModel->turretDirection = Owner().Forward() + Owner().Right();
  CreateEffects();
}

void TankController::CreateEffects() {
  const FxManager& fx = *FxManager::Instance;
  explosionFx =
      Instantiate(fx.tankExplosionFxPrefab, {.parent = &Owner(), .position = {0, 0.5f, 0}}).Get<ParticleSystem>();
  healFx = Instantiate(fx.tankRepairFxPrefab, {.parent = &Owner(), .position = {0, 1.6f, 0}}).Get<ParticleSystem>();
  speedUpTrail =
      &Instantiate(fx.speedUpFxPrefab, {.parent = Owner().Find("TankModel/Body"), .position = {0, 0.03f, 0}});
  speedUpTrail->SetActive(false);
}

void TankController::Update() {
  UpdateInvincibility();
  UpdateEscapeSystem();
  UpdateSelfRepair();
}

void TankController::SetMyTank() {
  // This has to come before BecomeInstance, while Instance still names the tank whose escorts are
  // taken over.
  if (Instance) SetSubTank(Instance->firstSubTank, Instance->secondSubTank);
  BecomeInstance();
  JoypadUIController::Instance->tank = this;
  TankBuff->SetTarget(Owner());
}

void TankController::SetSubTank(SubTankController* first, SubTankController* second) {
  firstSubTank = first;
  secondSubTank = second;
}

std::vector<SubTankController*> TankController::SubTanks() const {
  std::vector<SubTankController*> present{firstSubTank, secondSubTank};
  // Either slot may be empty. Dropping the nulls here lets the loops over SubTanks call each entry
  // without a check.
  std::erase(present, nullptr);
  return present;
}

void TankController::SetReadySubTank() {
  // The offsets follow the world's axes, not the tank's heading: a tank at (10, 0, 5) gets its
  // first escort at (9, 0, 4). Once following, the escorts take their places by the way the tank
  // faces.
  if (firstSubTank) firstSubTank->SetOnSubTank(CurrentPosition + kFirstSubTankOffset, /*isLeftSide=*/true);
  if (secondSubTank) secondSubTank->SetOnSubTank(CurrentPosition + kSecondSubTankOffset, /*isLeftSide=*/false);
}

void TankController::SetOnOffSubTank(bool isOn) {
  for (SubTankController* subTank : SubTanks()) subTank->Owner().SetActive(isOn);
}

void TankController::SetTankStat(float hp, float damage, float moveSpeed) {
  IsDie = false;
  // Both values are set before ShowHp, so a fight starts with full health on display.
  MaxHp = CurrentHp = hp;
  TankMotor->MoveSpeed = moveSpeed;
  ShowHp();
  TankWeapon->SetWeaponInfo(damage);
  for (SubTankController* subTank : SubTanks()) subTank->PrepareToBattle();
}

void TankController::ResetTankState(InGameCameraController::AngleState angleState) {
  using enum InGameCameraController::AngleState;
  // A game over still pending from the last fight must not run on into the tank's new state.
  StopRoutine(gameOverRoutine);
  localCollider->SetEnabled(true);

  const InGameManager& game = *InGameManager::Instance;
  // Only the shop has an anchor of its own; all other angle states share the default one.
  const Object& anchor = angleState == Shop ? *game.shopTankAnchor : *game.defaultTankAnchor;
  Owner().SetPose(anchor.Position(), anchor.Rotation());
  // CurrentPosition is stored apart from the object's own position, and escorts and targeting read
  // it, so it has to be moved along by hand.
  CurrentPosition = anchor.Position();
  TankMotor->Stop();
  TankMotor->SetFixedDirection(Owner().Forward());
  const bool isPosing = angleState == Lobby || angleState == SubTankSelectUI;
  // In the lobby and the escort selection the turret is turned aside as a pose; elsewhere it lines
  // up with the hull.
  TankModel->turretDirection = isPosing ? Owner().Forward() + Owner().Right() : Owner().Forward();

  TankModel->SetColor(kWhite);
  explosionFx->Stop();
  explosionFx->Clear();
  TankWeapon->ResetWeapon();
  // All three are cleared together so that no speed bonus or remaining escape time reaches the
  // next fight.
  speedUpPer = escapeSystemSpeedUpPer = CurrentEscapeSystemDuration = 0;
  // The escorts halt where they are instead of chasing the tank to its anchor, until
  // SetReadySubTank places them again.
  for (SubTankController* subTank : SubTanks()) subTank->SetOnOffFollowMainTank(false);
  for (SubTankController* subTank : SubTanks()) subTank->ResetWeapon();
  TankBuff->Clear();
  IsInGameGiftGet = false;
  speedUpTrail->SetActive(false);
}

}  // namespace brakkon
